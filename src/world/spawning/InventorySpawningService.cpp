/*
 * Looks up a catalogue item by kind and id, has the factory build its prefab, and sets up the
 * result as a placed object. An unknown id ends a spawn before anything is built. Objects spawned
 * with `save` go into one of four lists, which the removal events subscribed in the constructor
 * keep free of removed entries. Enemies and allies go into none of these; live ones are handed to
 * the targets service instead. `CanSpawnObject` only tests for room, and needs `SetPlayer` to have
 * been called.
 */
#include "world/spawning/InventorySpawningService.h"

#include "actors/bots/NpcBotCharacter.h"
#include "actors/bots/targets/DamagableTargetsService.h"
#include "actors/machinery/MachineryVehicle.h"
#include "actors/vehicles/Vehicle.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "frame/factories/InventoryObjectsFactory.h"
#include "frame/helpers/LayersData.h"
#include "frame/helpers/LoggerHelper.h"
#include "frame/staticdata/StaticDataService.h"
#include "world/buildings/Building.h"
#include "world/buildings/Interior.h"
#include "world/placing/FreeSpace.h"

namespace Code::Services {

using engine::Object;
using engine::Quat;
using engine::Vec3;
using Logic::InventoryObjectType;
using Logic::PlacedObject;
using StaticData::InventoryStaticData;
using StaticData::LayersData;
using StaticData::LayerType;

namespace {

constexpr float OppositeRotation = 180;
constexpr float VehicleRotation = 90;

/// Where a kind of object stands in the catalogue, and what the log calls it.
struct Lookup {
    // A pointer to a member function of the catalogue, so that `FindItem` can choose the search by
    // kind without a switch.
    const StaticData::InventoryData* (InventoryStaticData::*find)(std::string_view) const;
    std::string_view noun;
};

/// In the order of `InventoryObjectType`.
constexpr std::array<Lookup, 6> Lookups{{
    {&InventoryStaticData::TryGetCharacterData, "Character"},
    {&InventoryStaticData::TryGetVehicleData, "Vehicle"},
    {&InventoryStaticData::TryGetBuildingData, "Building"},
    {&InventoryStaticData::TryGetInteriorData, "InteriorObject"},
    {&InventoryStaticData::TryGetEnemyData, "Enemy"},
    {&InventoryStaticData::TryGetAllyData, "Ally"},
}};

void MakeMovableAndRemovable(PlacedObject& placed) {
    placed.SetMovableObject(true);
    placed.SetRemovableObject(true);
}

/// Names a new object and lets the player's tools take it. With a list, it will be saved.
PlacedObject& Enlist(Object& object, const std::string& id, IInventorySpawningService::PersistentObjects* list) {
    auto& placed = object.Require<PlacedObject>();
    placed.SetId(id);
    // Without a list the object still gets its id and can be moved and removed, but no save list
    // refers to it.
    if (list)
        list->emplace_back(placed);
    MakeMovableAndRemovable(placed);
    return placed;
}

} // namespace

InventorySpawningService::InventorySpawningService(engine::Engine& engine, IStaticDataService& staticData,
                                                   Infrastructure::IInventoryObjectsFactory& factory,
                                                   Infrastructure::ICoroutineRunner& coroutineRunner,
                                                   Logic::IDamagableTargetsService& damagableTargetsService,
                                                   Infrastructure::IGameFactory& gameFactory,
                                                   IInputService& inputService)
    : _engine(engine), _staticData(staticData), _factory(factory), _coroutineRunner(coroutineRunner),
      _damagableTargetsService(damagableTargetsService), _gameFactory(gameFactory), _inputService(inputService) {
    // Each event is raised for the whole class, so its handler sweeps the list instead of erasing
    // one known object.
    PruneOn(Logic::Building::OnRemoved, _buildings);
    PruneOn(Logic::Interior::OnRemoved, _interior);
    PruneOn(Logic::BotCharacterBase::OnRemoved, _botCharacters);
    PruneOn(Logic::Vehicle::OnRemoved, _playerVehicles);
    _subscriptions += Logic::Building::OnRemoved.Subscribe(
        [this](Logic::IRemovableObject&) { _coroutineRunner.StartCoroutine(PruneInteriorNextFrame()); });
}

bool InventorySpawningService::CanSpawnObject(InventoryObjectType objectType, Id id) {
    constexpr float SpawnPointDefaultOffset = 3;
    constexpr float GroundClearance = 0.1f;
    const auto* item = FindItem(objectType, id);
    if (!item || !_player)
        return false;

    // The size is read from a built object, so each call makes a sample, measures it and discards
    // it.
    Object& sample = _factory.CreateObject(item->Prefab, {}, {});
    const Vec3 size = sample.Require<PlacedObject>().BoxCollider().Size();
    // Destruction may wait until the frame ends; switching the sample off first keeps it from
    // lingering in the scene meanwhile.
    sample.SetActive(false);
    sample.Destroy();

    const Vec3 ahead = objectType == InventoryObjectType::Building
                           ? engine::Euler(0, GetBuildingSpawnAngle(0), 0) * engine::axis::Forward
                           : _player->Forward();
    // An item less than 3 deep stands 3 away. A deeper one is pushed out by half its depth, so a
    // depth of 8 gives 3 + 4 = 7.
    const float distance = SpawnPointDefaultOffset + (size.z < SpawnPointDefaultOffset ? 0 : size.z / 2);
    const float turn = objectType == InventoryObjectType::Vehicle ? VehicleRotation : OppositeRotation;
    return Logic::IsSpaceFree(_engine, _player->Position() + ahead * distance + engine::axis::Up * GroundClearance,
                              size, _player->Rotation() * engine::Euler(0, turn, 0), LayerType::Ground);
}

float InventorySpawningService::GetBuildingSpawnAngle(float rotation) const {
    constexpr float QuarterTurn = 90, FullTurn = 360;
    const Quat camera = engine::Ref(engine::Camera::Main(_engine))->GetObject().Rotation();
    const float yaw = engine::EulerAngles(camera * engine::Euler(0, rotation, 0)).y;
    // A yaw of 130 is 1.44 quarters, rounds to 1 and returns 90. A yaw of 350 rounds to 4
    // quarters, or 360, which the remainder turns into 0.
    return std::fmod(std::round(yaw / QuarterTurn) * QuarterTurn, FullTurn);
}

Object* InventorySpawningService::SpawnCharacter(Id id, Vec3 position, Quat rotation, bool save) {
    const auto* item = FindItem(InventoryObjectType::NpcBot, id);
    if (!item)
        return nullptr;
    Object& character = _factory.CreateCharacter(item->Prefab, position, rotation);
    Enlist(character, id, save ? &_botCharacters : nullptr);
    return &character;
}

Logic::NpcBotCharacter* InventorySpawningService::SpawnCharacter(Id id, Vec3 position, bool save) {
    Object* character = SpawnCharacter(id, position, Quat(), save);
    auto* pedestrian = character ? character->Get<Logic::NpcBotCharacter>() : nullptr;
    // `Enlist` has just made the character removable, so this has to come after the spawn to take
    // that back. It stays movable.
    if (pedestrian)
        pedestrian->SetRemovableObject(false);
    return pedestrian;
}

Object* InventorySpawningService::SpawnEnemy(Id id, Vec3 position, Quat rotation, bool preview, bool canWalkRandomly) {
    return SpawnAggroBot(Logic::AggroUnitType::Enemy, id, position, rotation, preview, canWalkRandomly);
}

Object* InventorySpawningService::SpawnAlly(Id id, Vec3 position, Quat rotation, bool preview) {
    return SpawnAggroBot(Logic::AggroUnitType::Ally, id, position, rotation, preview, false);
}

Object* InventorySpawningService::SpawnAggroBot(Logic::AggroUnitType side, Id id, Vec3 position, Quat rotation,
                                                bool preview, bool canWalkRandomly) {
    const bool enemy = side == Logic::AggroUnitType::Enemy;
    const auto* item = FindItem(enemy ? InventoryObjectType::Enemy : InventoryObjectType::Ally, id);
    if (!item)
        return nullptr;
    Object& bot = _factory.CreateAggroBot(side, item->Prefab, position, rotation, preview, canWalkRandomly);
    auto& placed = bot.Require<PlacedObject>();
    MakeMovableAndRemovable(placed);
    // A preview stops here: it can be moved and removed, but is given no id and is not handed to
    // the targets service.
    if (preview)
        return &bot;
    placed.SetId(id);
    // A bot without a `Damagable` still spawns, but joins neither side's list.
    if (auto* damagable = bot.Get<Logic::Damagable>()) {
        if (enemy)
            _damagableTargetsService.AddEnemyToList(*damagable);
        else
            _damagableTargetsService.AddAllyToList(*damagable);
    }
    return &bot;
}

Object* InventorySpawningService::SpawnVehicle(Id id, Vec3 position, Quat rotation, bool save) {
    constexpr float DropHeight = 0.1f;
    const auto* item = FindItem(InventoryObjectType::Vehicle, id);
    if (!item)
        return nullptr;
    // Spawned 0.1 above the requested point, so a height of 2 becomes 2.1.
    Object& vehicle = _factory.CreateVehicle(item->Prefab, position + engine::axis::Up * DropHeight, rotation);
    Enlist(vehicle, id, save ? &_playerVehicles : nullptr).Construct(_gameFactory);
    // A machine is constructed in two places: its placed component above, as for any vehicle, and
    // its machine component here, which also takes the input service.
    if (auto* machine = vehicle.Get<Logic::MachineryVehicle>())
        machine->Construct(_inputService, _gameFactory);
    return &vehicle;
}

Logic::Building* InventorySpawningService::SpawnBuilding(Id id, Vec3 position, Quat rotation, bool save) {
    const auto* item = FindItem(InventoryObjectType::Building, id);
    if (!item)
        return nullptr;
    Object& object = _factory.CreateBuilding(item->Prefab, position, rotation);
    auto* building = object.Get<Logic::Building>();
    // An object without a `Building` is destroyed before it is named or listed, and the caller
    // gets null, as for an unknown id.
    if (building)
        Enlist(object, id, save ? &_buildings : nullptr).Construct(_gameFactory);
    else
        object.Destroy();
    return building;
}

Object* InventorySpawningService::SpawnInterior(Id id, Vec3 position, Quat rotation, bool save) {
    const auto* item = FindItem(InventoryObjectType::Interior, id);
    if (!item)
        return nullptr;
    Object& interior = _factory.CreateInterior(item->Prefab, position, rotation);
    // The parent is the very object whose collider was hit, not a root looked up from it. With no
    // building in reach, no parent is set here.
    if (Object* part = FindBuildingPartAt(position))
        interior.SetParent(part);
    Enlist(interior, id, save ? &_interior : nullptr).Construct(_gameFactory);
    return &interior;
}

void InventorySpawningService::Cleanup() {
    // Only the lists are emptied: the objects themselves are not destroyed here, and the removal
    // subscriptions stay for the next map.
    for (PersistentObjects* list : {&_buildings, &_interior, &_botCharacters, &_playerVehicles})
        list->clear();
}

const StaticData::InventoryData* InventorySpawningService::FindItem(InventoryObjectType objectType, Id id) const {
    // The kind's number is the index, so the enum and `Lookups` must keep the same order; `at`
    // throws for a value beyond the six entries.
    const auto& [find, noun] = Lookups.at(static_cast<std::size_t>(objectType));
    const auto* item = (_staticData.InventoryStaticData().*find)(id);
    if (!item)
        Helpers::LoggerHelper::LogError("InventorySpawningService",
                                        std::string(noun) + " with id " + id + " not found");
    return item;
}

Object* InventorySpawningService::FindBuildingPartAt(Vec3 position) const {
    constexpr float Reach = 10;
    // Down comes first, so a floor below wins over a ceiling above; up is tried only when nothing
    // is hit within 10 below.
    for (const Vec3& direction : {engine::axis::Down, engine::axis::Up})
        if (const auto hit = _engine.Get<engine::Physics>().Raycast({position, direction}, Reach,
                                                                    LayersData::LayerByType(LayerType::Building)))
            return &hit->collider->GetObject();
    return nullptr;
}

void InventorySpawningService::PruneOn(engine::Event<Logic::IRemovableObject&>& removed, PersistentObjects& list) {
    // The handler refers to the list itself, which is declared before `_subscriptions` and so is
    // destroyed after it.
    _subscriptions += removed.Subscribe([&list](Logic::IRemovableObject&) { Logic::PruneRemoved(list); });
}

// A building's furniture is destroyed with it at the end of the frame, and raises no event of its own.
engine::Routine InventorySpawningService::PruneInteriorNextFrame() {
    // Sweeping within the event would still find the furniture alive and keep it listed.
    co_await engine::NextFrame();
    Logic::PruneRemoved(_interior);
}

} // namespace Code::Services
