/*
 * Turns game events into quest progress, with one class for each way of counting. A constructor
 * subscribes to static events and hands the subscription to Track, and the handler calls
 * AddProgress, SetProgress or Note. CreateQuest picks the class from the quest ID. Quests that
 * count distinct values keep them in the progress record, while the others rely on the base
 * class's count alone.
 */
#include "world/quests/QuestKinds.h"

#include "actors/interactions/PlayerInteractor.h"
#include "actors/vehicles/damage/VehicleCollisionDetector.h"
#include "actors/vehicles/damage/VehicleDamagableBase.h"
#include "frame/saves/ProgressData.h"
#include "player/character/PlayerHeightTracker.h"
#include "player/damage/AreaDamageService.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/WeaponModeService.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/popups/SaveProgressUI.h"

namespace Code::Logic {

namespace {

/// Counts each value once, for good: the list lies in the progress record and outlasts every claim.
template <class Value>
class DistinctValuesQuest : public Quest {
protected:
    // The list is held by reference, so the progress record must outlive the quest.
    DistinctValuesQuest(const QuestSetup& setup, std::vector<Value>& seen) : Quest(setup), _seen(seen) {}

    void Note(const Value& value) {
        if (std::ranges::find(_seen, value) != _seen.end())
            return;
        // Added before AddProgress, whose save then includes the new value. While a completed
        // level waits to be claimed AddProgress does nothing, but the value still enters the list
        // and is counted at the next reset.
        _seen.push_back(value);
        AddProgress();
    }

private:
    // A new level starts from all values seen so far. If 5 weapons were fired by the time a level
    // is claimed, the next one starts at 5, and a sixth weapon makes it 6.
    int CountAfterClaim() const final { return static_cast<int>(_seen.size()); }

    std::vector<Value>& _seen;
};

/// Counts what is spawned from the inventory.
class InventorySpawnQuest final : public Quest {
public:
    // One class serves several quest IDs; `counted` is copied into the handler and decides which
    // spawns matter. The object's own ID is ignored, so repeats count.
    InventorySpawnQuest(const QuestSetup& setup, InventoryObjectType counted) : Quest(setup) {
        Track(
            UI::InventoryWindow::SpawnedObject.Subscribe([this, counted](InventoryObjectType type, const std::string&) {
                if (type == counted)
                    AddProgress();
            }));
    }
};

/// Counts the different enemies that are spawned.
class InventorySpawnUniqueQuest final : public DistinctValuesQuest<std::string> {
public:
    // The lookup must yield a list for `Enemy`, as its result is dereferenced here. The handler
    // filters by the same type, so no other IDs enter that list.
    explicit InventorySpawnUniqueQuest(const QuestSetup& setup)
        : DistinctValuesQuest(setup, *setup.progressData.SpawnedObjectsIdsByType(InventoryObjectType::Enemy)) {
        Track(UI::InventoryWindow::SpawnedObject.Subscribe([this](InventoryObjectType type, const std::string& id) {
            if (type == InventoryObjectType::Enemy)
                Note(id);
        }));
    }
};

/// Counts the different weapons that are fired.
class UseWeaponsQuest final : public DistinctValuesQuest<WeaponType> {
public:
    explicit UseWeaponsQuest(const QuestSetup& setup) : DistinctValuesQuest(setup, setup.progressData.UsedWeaponTypes) {
        // The event comes with each shot, but Note lets only the first shot of a weapon type
        // count.
        Track(BaseWeapon::OnShot.Subscribe([this](WeaponType type) { Note(type); }));
    }
};

/// Counts the different vehicles that are entered.
class UseVehiclesQuest final : public DistinctValuesQuest<VehicleIdType> {
public:
    explicit UseVehiclesQuest(const QuestSetup& setup)
        : DistinctValuesQuest(setup, setup.progressData.UsedVehiclesTypes) {
        // Entering a vehicle type that is already in the list changes nothing.
        Track(PlayerInteractor::InteractedWithVehicle.Subscribe([this](VehicleIdType type) { Note(type); }));
    }
};

/// Counts the bots that are shot, rammed or blown up.
class KillCharactersQuest final : public Quest {
public:
    explicit KillCharactersQuest(const QuestSetup& setup) : Quest(setup) {
        // The three events share one type, so a loop over their addresses can give each the same
        // handler. Each subscription is tracked separately.
        for (auto* killed : {&WeaponModeService::KilledCharacter, &VehicleCollisionDetector::KilledCharacter,
                             &AreaDamageService::KilledCharacter})
            Track(killed->Subscribe([this] { AddProgress(); }));
    }
};

/// Counts wrecks, whoever made them.
class DestroyVehiclesQuest final : public Quest {
public:
    explicit DestroyVehiclesQuest(const QuestSetup& setup) : Quest(setup) {
        // Died reports any Damagable, so the cast picks out the vehicles.
        Track(Damagable::Died.Subscribe([this](Damagable& dead) {
            if (dynamic_cast<VehicleDamagableBase*>(&dead))
                OnDestroyedVehicle();
        }));
    }

private:
    void OnDestroyedVehicle() { AddProgress(); }
};

/// Holds the greatest height reached since the last claim.
class ReachHeightQuest final : public Quest {
public:
    explicit ReachHeightQuest(const QuestSetup& setup) : Quest(setup) {
        Track(PlayerHeightTracker::ReachedNewHeight.Subscribe([this](int height) {
            // The height itself becomes the count instead of adding one: at 12, a height of 9 is
            // ignored and 15 sets the count to 15. After a claim the count returns to 0, so lower
            // heights count again.
            if (height > CurrentCount())
                SetProgress(height);
        }));
    }
};

/// Counts saves of the map.
class SaveGameQuest final : public Quest {
public:
    explicit SaveGameQuest(const QuestSetup& setup) : Quest(setup) {
        Track(UI::SaveProgressUI::ProgressSaved.Subscribe([this] { AddProgress(); }));
    }
};

} // namespace

// The setup's references are kept by the quest, so the services and the record must outlive it.
std::unique_ptr<Quest> CreateQuest(const QuestSetup& setup) {
    switch (setup.questId) {
    case QuestId::SpawnCharacters: return std::make_unique<InventorySpawnQuest>(setup, InventoryObjectType::NpcBot);
    case QuestId::KillCharacters: return std::make_unique<KillCharactersQuest>(setup);
    case QuestId::UseWeapons: return std::make_unique<UseWeaponsQuest>(setup);
    case QuestId::UseVehicles: return std::make_unique<UseVehiclesQuest>(setup);
    case QuestId::DestroyVehicles: return std::make_unique<DestroyVehiclesQuest>(setup);
    case QuestId::ReachHeight: return std::make_unique<ReachHeightQuest>(setup);
    case QuestId::SpawnBuildings: return std::make_unique<InventorySpawnQuest>(setup, InventoryObjectType::Building);
    case QuestId::SpawnInterior: return std::make_unique<InventorySpawnQuest>(setup, InventoryObjectType::Interior);
    case QuestId::SpawnEnemies: return std::make_unique<InventorySpawnUniqueQuest>(setup);
    case QuestId::SaveGame: return std::make_unique<SaveGameQuest>(setup);
    // `None` and values outside the enum both end in the null return. With no default label,
    // compilers that check enum switches can report a new ID that has no case.
    case QuestId::None: break;
    }
    return nullptr;
}

} // namespace Code::Logic
