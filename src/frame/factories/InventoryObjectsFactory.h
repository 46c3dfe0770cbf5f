#pragma once

#include "actors/bots/AggroUnit.h"
#include "engine/scene/Content.h"

namespace Code::Services {
class IInputService;
}

namespace Code::Infrastructure {

class IAssetProvider;
class IFXFactory;

/// Makes the inventory's items from their templates, and hands each kind the services it works with.
class IInventoryObjectsFactory {
public:
    using Template = engine::Template;

    virtual ~IInventoryObjectsFactory() = default;

    virtual engine::Object& CreateObject(const Template& prefab, engine::Vec3 at, engine::Quat rotation) = 0;
    virtual engine::Object& CreateCharacter(const Template& prefab, engine::Vec3 at, engine::Quat rotation) = 0;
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
    InventoryObjectsFactory(IAssetProvider& assets, Services::IInputService& inputService, IFXFactory& fxFactory)
        : _assets(assets), _inputService(inputService), _fxFactory(fxFactory) {}

    engine::Object& CreateObject(const Template& prefab, engine::Vec3 at, engine::Quat rotation) override;
    engine::Object& CreateCharacter(const Template& prefab, engine::Vec3 at, engine::Quat rotation) override;
    engine::Object& CreateVehicle(const Template& prefab, engine::Vec3 at, engine::Quat rotation) override;
    engine::Object& CreateBuilding(const Template& prefab, engine::Vec3 at, engine::Quat rotation) override;
    engine::Object& CreateInterior(const Template& prefab, engine::Vec3 at, engine::Quat rotation) override;
    engine::Object& CreateAggroBot(Logic::AggroUnitType aggroUnitType, const Template& prefab, engine::Vec3 at,
                                   engine::Quat rotation, bool preview, bool canWalkRandomly) override;

private:
    IAssetProvider& _assets;
    Services::IInputService& _inputService;
    IFXFactory& _fxFactory;
};

} // namespace Code::Infrastructure
