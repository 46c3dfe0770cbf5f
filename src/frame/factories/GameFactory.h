#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace Code::Logic {
class BotCar;
class CraneObjectPlatform;
class IPersistentObject;
} // namespace Code::Logic

namespace Code::Infrastructure {

class IAssetProvider;

/// Makes bot cars and the small helper objects of the gravity gun and the crane.
class IGameFactory {
public:
    /// Their ids are the numbers from 1 to this.
    static constexpr int BotCarKinds = 14;

    virtual ~IGameFactory() = default;

    /// The live bot cars, which a save stores.
    virtual const std::vector<engine::Ref<Logic::IPersistentObject>>& PersistentBotVehicles() const = 0;
    /// The id may come from a save: one that names no bot car is logged and gives null.
    virtual Logic::BotCar* CreateBotCar(const std::string& id, engine::Vec3 position, engine::Quat rotation) = 0;
    virtual engine::Object& CreateGGunTargetTransform(engine::Vec3 position) = 0;
    virtual engine::Object& CreateCraneHookPreview(engine::Vec3 position) = 0;
    virtual Logic::CraneObjectPlatform& CreateCraneObjectPlatform(engine::Vec3 position, engine::Quat rotation) = 0;
    /// Forgets the last map's bot cars.
    virtual void Cleanup() = 0;
};

/// Makes them from the templates in `AssetPath`.
class GameFactory final : public IGameFactory {
public:
    explicit GameFactory(IAssetProvider& assets);

    const std::vector<engine::Ref<Logic::IPersistentObject>>& PersistentBotVehicles() const override {
        return _persistentBotVehicles;
    }
    Logic::BotCar* CreateBotCar(const std::string& id, engine::Vec3 position, engine::Quat rotation) override;
    engine::Object& CreateGGunTargetTransform(engine::Vec3 position) override;
    engine::Object& CreateCraneHookPreview(engine::Vec3 position) override;
    Logic::CraneObjectPlatform& CreateCraneObjectPlatform(engine::Vec3 position, engine::Quat rotation) override;
    void Cleanup() override { _persistentBotVehicles.clear(); }

private:
    IAssetProvider& _assets;
    std::vector<engine::Ref<Logic::IPersistentObject>> _persistentBotVehicles;
    engine::Subscription _botCarRemoved;
};

} // namespace Code::Infrastructure
