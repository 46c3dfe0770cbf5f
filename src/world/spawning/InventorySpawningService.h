#pragma once

#include "actors/bots/AggroUnit.h"
#include "engine/scene/Object.h"
#include "world/objects/SpawnableContracts.h"

namespace Code::Infrastructure {
class ICoroutineRunner;
class IGameFactory;
class IInventoryObjectsFactory;
} // namespace Code::Infrastructure

namespace Code::Logic {
class Building;
class IDamagableTargetsService;
class NpcBotCharacter;
} // namespace Code::Logic

namespace Code::StaticData {
struct InventoryData;
}

namespace Code::Services {

class IInputService;
class IStaticDataService;

/// Turns catalogue ids into live objects, and lists those that a save stores. An unknown id is logged and gives null.
/// A ghost is spawned without `save`, or as a `preview`.
class IInventorySpawningService {
public:
    /// In the order they were spawned.
    using PersistentObjects = std::vector<engine::Ref<Logic::IPersistentObject>>;
    using Id = const std::string&;

    virtual ~IInventorySpawningService() = default;

    virtual const PersistentObjects& PersistentBuildings() const = 0;
    virtual const PersistentObjects& PersistentInterior() const = 0;
    virtual const PersistentObjects& PersistentBotCharacters() const = 0;
    virtual const PersistentObjects& PersistentPlayerVehicles() const = 0;

    virtual void SetPlayer(engine::Object& player) = 0;
    /// Whether the item would fit on the ground in front of the player.
    virtual bool CanSpawnObject(Logic::InventoryObjectType objectType, Id id) = 0;
    /// The camera's heading turned by so many degrees, snapped to a quarter turn.
    virtual float GetBuildingSpawnAngle(float rotation) const = 0;

    virtual engine::Object* SpawnCharacter(Id id, engine::Vec3 position, engine::Quat rotation, bool save) = 0;
    /// One of the people that a map starts with, whom remove mode may not take.
    virtual Logic::NpcBotCharacter* SpawnCharacter(Id id, engine::Vec3 position, bool save) = 0;
    virtual engine::Object* SpawnEnemy(Id id, engine::Vec3 position, engine::Quat rotation, bool preview,
                                       bool canWalkRandomly) = 0;
    virtual engine::Object* SpawnAlly(Id id, engine::Vec3 position, engine::Quat rotation, bool preview) = 0;
    /// Also a machine.
    virtual engine::Object* SpawnVehicle(Id id, engine::Vec3 position, engine::Quat rotation, bool save) = 0;
    virtual Logic::Building* SpawnBuilding(Id id, engine::Vec3 position, engine::Quat rotation, bool save) = 0;
    /// Inside a building it becomes a part of it, and goes when the building does.
    virtual engine::Object* SpawnInterior(Id id, engine::Vec3 position, engine::Quat rotation, bool save) = 0;

    /// Forgets the last map's objects.
    virtual void Cleanup() = 0;
};

/// Has the factory make the object, then names it, lists it and lets the player's tools take it.
class InventorySpawningService final : public IInventorySpawningService, public engine::Referable {
public:
    InventorySpawningService(engine::Engine& engine, IStaticDataService& staticData,
                             Infrastructure::IInventoryObjectsFactory& factory,
                             Infrastructure::ICoroutineRunner& coroutineRunner,
                             Logic::IDamagableTargetsService& damagableTargetsService,
                             Infrastructure::IGameFactory& gameFactory, IInputService& inputService);

    const PersistentObjects& PersistentBuildings() const override { return _buildings; }
    const PersistentObjects& PersistentInterior() const override { return _interior; }
    const PersistentObjects& PersistentBotCharacters() const override { return _botCharacters; }
    const PersistentObjects& PersistentPlayerVehicles() const override { return _playerVehicles; }

    void SetPlayer(engine::Object& player) override { _player = player; }
    bool CanSpawnObject(Logic::InventoryObjectType objectType, Id id) override;
    float GetBuildingSpawnAngle(float rotation) const override;

    engine::Object* SpawnCharacter(Id id, engine::Vec3 position, engine::Quat rotation, bool save) override;
    Logic::NpcBotCharacter* SpawnCharacter(Id id, engine::Vec3 position, bool save) override;
    engine::Object* SpawnEnemy(Id id, engine::Vec3 position, engine::Quat rotation, bool preview,
                               bool canWalkRandomly) override;
    engine::Object* SpawnAlly(Id id, engine::Vec3 position, engine::Quat rotation, bool preview) override;
    engine::Object* SpawnVehicle(Id id, engine::Vec3 position, engine::Quat rotation, bool save) override;
    Logic::Building* SpawnBuilding(Id id, engine::Vec3 position, engine::Quat rotation, bool save) override;
    engine::Object* SpawnInterior(Id id, engine::Vec3 position, engine::Quat rotation, bool save) override;

    void Cleanup() override;

private:
    const StaticData::InventoryData* FindItem(Logic::InventoryObjectType objectType, Id id) const;
    engine::Object* SpawnAggroBot(Logic::AggroUnitType side, Id id, engine::Vec3 position, engine::Quat rotation,
                                  bool preview, bool canWalkRandomly);
    engine::Object* FindBuildingPartAt(engine::Vec3 position) const;
    /// Drops the removed objects from `list` whenever the class-wide event is raised.
    void PruneOn(engine::Event<Logic::IRemovableObject&>& removed, PersistentObjects& list);
    engine::Routine PruneInteriorNextFrame();

    engine::Engine& _engine;
    IStaticDataService& _staticData;
    Infrastructure::IInventoryObjectsFactory& _factory;
    Infrastructure::ICoroutineRunner& _coroutineRunner;
    Logic::IDamagableTargetsService& _damagableTargetsService;
    Infrastructure::IGameFactory& _gameFactory;
    IInputService& _inputService;
    engine::Ref<engine::Object> _player;
    PersistentObjects _buildings;
    PersistentObjects _interior;
    PersistentObjects _botCharacters;
    PersistentObjects _playerVehicles;
    engine::Subscriptions _subscriptions;
};

} // namespace Code::Services
