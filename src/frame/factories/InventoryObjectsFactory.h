/*
 * Gives each kind of inventory item its own creation method, so that callers pass a template and a
 * pose and need not know which services the result depends on. The target point service belongs to
 * a map and arrives through Initialize, which replaces the previous one; the other services are
 * fixed at construction. The factory owns none of them.
 */
#pragma once

#include "actors/bots/AggroUnit.h"
#include "engine/core/Ref.h"
#include "engine/scene/Content.h"

namespace Code::Logic {
class BotGunman;
class IDamagableTargetsService;
class ITargetPointService;
class IWalkingStreetsService;
} // namespace Code::Logic

namespace Code::Services {
class IInputService;
}

namespace Code::Infrastructure {

class IAssetProvider;
class IFXFactory;
class IGameFactory;
class IWeaponsFactory;

/// Makes the inventory's items from their templates, and hands each kind the services it works with.
class IInventoryObjectsFactory {
public:
    using Template = engine::Template;

    virtual ~IInventoryObjectsFactory() = default;

    /// Each map hands over its own, before any bot is made.
    virtual void Initialize(Logic::ITargetPointService& targetPointService) = 0;

    // The plain case: the object is made and no service is handed over. Buildings and interiors
    // are made the same way.
    virtual engine::Object& CreateObject(const Template& prefab, engine::Vec3 at, engine::Quat rotation) = 0;
    // An NpcBotCharacter on the object is given the walking streets, the target points and the
    // game factory.
    virtual engine::Object& CreateCharacter(const Template& prefab, engine::Vec3 at, engine::Quat rotation) = 0;
    // An IPlayerVehicle on the object is given the input service and the effects factory.
    virtual engine::Object& CreateVehicle(const Template& prefab, engine::Vec3 at, engine::Quat rotation) = 0;
    virtual engine::Object& CreateBuilding(const Template& prefab, engine::Vec3 at, engine::Quat rotation) = 0;
    virtual engine::Object& CreateInterior(const Template& prefab, engine::Vec3 at, engine::Quat rotation) = 0;
    /// A preview is left as its template has it.
    virtual engine::Object& CreateAggroBot(Logic::AggroUnitType aggroUnitType, const Template& prefab, engine::Vec3 at,
                                           engine::Quat rotation, bool preview, bool canWalkRandomly) = 0;
};

/// Makes them in the running scene.
class InventoryObjectsFactory final : public IInventoryObjectsFactory {
public:
    // The arguments are kept by reference, so each has to outlive the factory.
    InventoryObjectsFactory(IAssetProvider& assets, Services::IInputService& inputService,
                            Logic::IWalkingStreetsService& walkingStreetsService, IFXFactory& fxFactory,
                            IWeaponsFactory& weaponsFactory, Logic::IDamagableTargetsService& damagableTargetsService,
                            IGameFactory& gameFactory)
        : _assets(assets), _inputService(inputService), _walkingStreetsService(walkingStreetsService),
          _fxFactory(fxFactory), _weaponsFactory(weaponsFactory), _damagableTargetsService(damagableTargetsService),
          _gameFactory(gameFactory) {}

    void Initialize(Logic::ITargetPointService& targetPointService) override;

    engine::Object& CreateObject(const Template& prefab, engine::Vec3 at, engine::Quat rotation) override;
    engine::Object& CreateCharacter(const Template& prefab, engine::Vec3 at, engine::Quat rotation) override;
    engine::Object& CreateVehicle(const Template& prefab, engine::Vec3 at, engine::Quat rotation) override;
    engine::Object& CreateBuilding(const Template& prefab, engine::Vec3 at, engine::Quat rotation) override;
    engine::Object& CreateInterior(const Template& prefab, engine::Vec3 at, engine::Quat rotation) override;
    engine::Object& CreateAggroBot(Logic::AggroUnitType aggroUnitType, const Template& prefab, engine::Vec3 at,
                                   engine::Quat rotation, bool preview, bool canWalkRandomly) override;

private:
    // Makes a weapon of the gunman's own type, attaches it to the matching holder and initialises
    // the gunman with it. It is not called for previews.
    void Arm(Logic::BotGunman& gunman, Logic::AggroUnitType side);

    IAssetProvider& _assets;
    Services::IInputService& _inputService;
    Logic::IWalkingStreetsService& _walkingStreetsService;
    IFXFactory& _fxFactory;
    IWeaponsFactory& _weaponsFactory;
    Logic::IDamagableTargetsService& _damagableTargetsService;
    IGameFactory& _gameFactory;
    // Unlike the references above, a Ref can start out empty and be pointed at another service
    // later. It is empty until Initialize is called, and making a pedestrian or a follower needs
    // it set.
    engine::Ref<Logic::ITargetPointService> _targetPointService;
};

} // namespace Code::Infrastructure
