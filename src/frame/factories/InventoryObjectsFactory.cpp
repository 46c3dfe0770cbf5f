/*
 * Makes an item from its template, then gives its components the services they need. The other
 * Create methods build on CreateObject; those for characters, vehicles and aggro bots then look
 * for a known component and initialise it, and an object without one is returned as made.
 * Initialize must have supplied the target point service before a pedestrian or a follower is
 * made, because both paths dereference it.
 */
#include "frame/factories/InventoryObjectsFactory.h"

#include "actors/bots/NpcBotCharacter.h"
#include "actors/bots/body/BotAnimators.h"
#include "actors/bots/fighters/BotEnemyFollower.h"
#include "actors/bots/fighters/BotGunman.h"
#include "actors/routes/RandomTargetService.h"
#include "actors/vehicles/PlayerVehicle.h"
#include "engine/scene/Object.h"
#include "frame/factories/AssetProvider.h"
#include "frame/factories/WeaponsFactory.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/WeaponHolders.h"

namespace Code::Infrastructure {

using engine::Object;
using engine::Quat;
using engine::Vec3;

void InventoryObjectsFactory::Initialize(Logic::ITargetPointService& targetPointService) {
    _targetPointService = targetPointService;
}

Object& InventoryObjectsFactory::CreateObject(const Template& prefab, Vec3 at, Quat rotation) {
    return _assets.Instantiate(prefab, at, rotation);
}

Object& InventoryObjectsFactory::CreateCharacter(const Template& prefab, Vec3 at, Quat rotation) {
    Object& character = CreateObject(prefab, at, rotation);
    if (auto* pedestrian = character.Get<Logic::NpcBotCharacter>())
        pedestrian->Initialize(_walkingStreetsService, *_targetPointService, _gameFactory);
    return character;
}

Object& InventoryObjectsFactory::CreateBuilding(const Template& prefab, Vec3 at, Quat rotation) {
    return CreateObject(prefab, at, rotation);
}

Object& InventoryObjectsFactory::CreateVehicle(const Template& prefab, Vec3 at, Quat rotation) {
    Object& vehicle = CreateObject(prefab, at, rotation);
    if (auto* drivable = vehicle.Get<Logic::IPlayerVehicle>())
        drivable->Initialize(_inputService, _fxFactory);
    return vehicle;
}

Object& InventoryObjectsFactory::CreateInterior(const Template& prefab, Vec3 at, Quat rotation) {
    return CreateObject(prefab, at, rotation);
}

Object& InventoryObjectsFactory::CreateAggroBot(Logic::AggroUnitType aggroUnitType, const Template& prefab, Vec3 at,
                                                Quat rotation, bool preview, bool canWalkRandomly) {
    Object& bot = CreateObject(prefab, at, rotation);
    // Leaving here keeps a preview without a side, targets or a weapon.
    if (preview)
        return bot;
    // The follower is looked for first, so an object with both components would be set up as a
    // follower only. The wish to walk randomly has no effect on a gunman.
    if (auto* follower = bot.Get<Logic::BotEnemyFollower>())
        follower->Initialize(aggroUnitType, _damagableTargetsService, *_targetPointService, _gameFactory,
                             canWalkRandomly);
    else if (auto* gunman = bot.Get<Logic::BotGunman>())
        Arm(*gunman, aggroUnitType);
    return bot;
}

void InventoryObjectsFactory::Arm(Logic::BotGunman& gunman, Logic::AggroUnitType side) {
    // The weapon comes first because the gunman's Initialize takes it. Weapon and holder are both
    // chosen by the gunman's weapon type, so the two match.
    const engine::Ref weapon = _weaponsFactory.CreateWeapon(gunman.GetWeaponType(), gunman.ShootingService());
    weapon->GetObject().AttachTo(*engine::Ref(gunman.WeaponHolder().GetHolder(gunman.GetWeaponType())));
    gunman.Initialize(side, *weapon, _damagableTargetsService, _gameFactory);
    weapon->SetCharacter(gunman.BotAnimator());
}

} // namespace Code::Infrastructure
