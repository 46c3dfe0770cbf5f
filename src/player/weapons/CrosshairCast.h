#pragma once

#include "engine/physics/Physics.h"
#include "frame/helpers/LayersData.h"
#include "frame/helpers/ScreenCenter.h"

namespace Code::Logic {

/// What is under the crosshair, on any layer but the player's own.
inline std::optional<engine::RaycastHit> CrosshairCast(engine::Engine& engine, float range) {
    using enum StaticData::LayerType;
    return engine.Get<engine::Physics>().Raycast(Helpers::ScreenCenterRay(engine), range,
                                                 ~StaticData::LayersData::LayerByTypes({IgnoreRaycast, Player}));
}

} // namespace Code::Logic
