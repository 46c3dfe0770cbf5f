#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Object;
}

namespace Code::Logic {
class IPersistentObject;
}

namespace Code::Infrastructure {

class IAssetProvider;

/// Makes bot cars and the small helper objects of the gravity gun and the crane.
class IGameFactory {
public:
    virtual ~IGameFactory() = default;

    /// The live bot cars, which a save stores.
    virtual const std::vector<engine::Ref<Logic::IPersistentObject>>& PersistentBotVehicles() const = 0;
    virtual engine::Object& CreateGGunTargetTransform(engine::Vec3 position) = 0;
    virtual engine::Object& CreateCraneHookPreview(engine::Vec3 position) = 0;
    /// Forgets the last map's bot cars.
    virtual void Cleanup() = 0;
};

/// Makes them from the templates in `AssetPath`.
class GameFactory final : public IGameFactory {
public:
    explicit GameFactory(IAssetProvider& assets) : _assets(assets) {}

    const std::vector<engine::Ref<Logic::IPersistentObject>>& PersistentBotVehicles() const override {
        return _persistentBotVehicles;
    }
    engine::Object& CreateGGunTargetTransform(engine::Vec3 position) override;
    engine::Object& CreateCraneHookPreview(engine::Vec3 position) override;
    void Cleanup() override { _persistentBotVehicles.clear(); }

private:
    IAssetProvider& _assets;
    std::vector<engine::Ref<Logic::IPersistentObject>> _persistentBotVehicles;
};

} // namespace Code::Infrastructure
