#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "player/weapons/WeaponType.h"

namespace Code::Infrastructure {
class IWeaponsFactory;
}

namespace Code::Services {
class IAdsService;
class ISavePersistentObjectsService;
class IStaticDataService;
} // namespace Code::Services

namespace Code::UI {
class IInventory;
}

namespace Code::Logic {

class IWeaponModeService;
class IWeaponsDataService;

/// A place where a locked weapon floats. The player walks in, watches an ad and holds it.
class WeaponOfferSpot final : public engine::Component, public engine::TriggerListener {
public:
    /// With the weapon that was paid out, and the id of the spot's object.
    static inline engine::Event<WeaponType, int> WeaponUnlocked;

    void Construct(Infrastructure::IWeaponsFactory& weaponsFactory, Services::ISavePersistentObjectsService& mapSave,
                   IWeaponsDataService& weaponsData, Services::IAdsService& ads, UI::IInventory& inventory,
                   IWeaponModeService& weaponMode, Services::IStaticDataService& staticData);

    /// `None` while nothing is on show.
    WeaponType OfferedWeapon() const { return _weapon ? _weaponType : WeaponType::None; }

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ShowOffer();
    void HideOffer();
    void TryShowOtherWeaponOffer();
    void MoveOnFrom(WeaponType unlocked);
    void GetReward(WeaponType type);
    engine::Routine EnableOfferDelayed();
    engine::Routine ShowNewOfferDelayed();

    WeaponType _weaponType = WeaponType::None;
    engine::Ref<engine::Object> _content;
    engine::Ref<engine::Collider> _collider;

    Infrastructure::IWeaponsFactory* _weaponsFactory = nullptr;
    Services::ISavePersistentObjectsService* _mapSave = nullptr;
    IWeaponsDataService* _weaponsData = nullptr;
    Services::IAdsService* _ads = nullptr;
    engine::Ref<UI::IInventory> _inventory;
    IWeaponModeService* _weaponMode = nullptr;
    Services::IStaticDataService* _staticData = nullptr;

    /// The model on show. It spins, and its first child bobs.
    engine::Ref<engine::Object> _weapon;
    engine::RoutineHandle _enableOfferDelayedRoutine;
    engine::RoutineHandle _showNewOfferDelayedRoutine;
    bool _offerEnabled = false;
};

} // namespace Code::Logic
