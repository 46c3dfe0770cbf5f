/*
 * Makes bot cars and helper objects through the asset provider, and keeps a list of the bot cars.
 * CreateBotCar adds to that list, the subscription made in the constructor prunes it when a car is
 * removed, and Cleanup empties it. The helper objects are not tracked.
 */
#include "frame/factories/GameFactory.h"

#include "actors/machinery/CraneObjectPlatform.h"
#include "actors/traffic/BotCar.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "frame/factories/AssetPath.h"
#include "frame/factories/AssetProvider.h"

namespace Code::Infrastructure {

namespace {

// Compares text, not parsed numbers: "7" and "14" pass, while "07", "15" and an empty id do not.
bool NamesBotCar(const std::string& id) {
    for (int kind = 1; kind <= IGameFactory::BotCarKinds; ++kind)
        if (id == std::to_string(kind))
            return true;
    return false;
}

} // namespace

GameFactory::GameFactory(IAssetProvider& assets) : _assets(assets) {
    // The event belongs to the class, not to one car, so a single subscription serves all the
    // cars.
    _botCarRemoved = Logic::BotCar::OnRemoved.Subscribe(
        [this](Logic::IRemovableObject&) { Logic::PruneRemoved(_persistentBotVehicles); });
}

Logic::BotCar* GameFactory::CreateBotCar(const std::string& id, engine::Vec3 position, engine::Quat rotation) {
    // Checked before the path is built, because the id becomes part of it: "3" gives
    // "Bots/Cars/Car_bot_3".
    if (!NamesBotCar(id)) {
        engine::log::Warning("The bot car \"{}\" is left out: there is no such car", id);
        return nullptr;
    }
    auto& car = _assets.Instantiate(AssetPath::CarBotPath + id, position, rotation).Require<Logic::BotCar>();
    _persistentBotVehicles.emplace_back(car);
    car.SetId(id);
    car.SetMovableObject(true);
    car.SetRemovableObject(true);
    return &car;
}

engine::Object& GameFactory::CreateGGunTargetTransform(engine::Vec3 position) {
    return _assets.Instantiate(AssetPath::GGunTargetTransformPath, position);
}

engine::Object& GameFactory::CreateCraneHookPreview(engine::Vec3 position) {
    return _assets.Instantiate(AssetPath::HookPreviewPath, position);
}

Logic::CraneObjectPlatform& GameFactory::CreateCraneObjectPlatform(engine::Vec3 position, engine::Quat rotation) {
    return _assets.Instantiate(AssetPath::CraneObjectPlatformPath, position, rotation)
        .Require<Logic::CraneObjectPlatform>();
}

} // namespace Code::Infrastructure
