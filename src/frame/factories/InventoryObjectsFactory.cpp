#include "frame/factories/InventoryObjectsFactory.h"

#include "actors/vehicles/PlayerVehicle.h"
#include "engine/scene/Object.h"
#include "frame/factories/AssetProvider.h"

namespace Code::Infrastructure {

using engine::Object;
using engine::Quat;
using engine::Vec3;

Object& InventoryObjectsFactory::CreateObject(const Template& prefab, Vec3 at, Quat rotation) {
    return _assets.Instantiate(prefab, at, rotation);
}

Object& InventoryObjectsFactory::CreateCharacter(const Template& prefab, Vec3 at, Quat rotation) {
    return CreateObject(prefab, at, rotation);
}

Object& InventoryObjectsFactory::CreateBuilding(const Template& prefab, Vec3 at, Quat rotation) {
    return CreateObject(prefab, at, rotation);
}

Object& InventoryObjectsFactory::CreateVehicle(const Template& prefab, Vec3 at, Quat rotation) {
    Object& vehicle = CreateObject(prefab, at, rotation);
    vehicle.Require<Logic::IPlayerVehicle>().Initialize(_inputService, _fxFactory);
    return vehicle;
}

Object& InventoryObjectsFactory::CreateInterior(const Template& prefab, Vec3 at, Quat rotation) {
    return CreateObject(prefab, at, rotation);
}

Object& InventoryObjectsFactory::CreateAggroBot(Logic::AggroUnitType, const Template& prefab, Vec3 at, Quat rotation,
                                                bool, bool) {
    return CreateObject(prefab, at, rotation);
}

} // namespace Code::Infrastructure
