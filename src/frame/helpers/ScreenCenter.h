#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace Code::Helpers {

/// The ray from the main camera through the crosshair. Only while a scene with a camera is loaded.
inline engine::Ray ScreenCenterRay(const engine::Engine& engine) {
    return engine::Ref(engine::Camera::Main(engine))->ScreenPointToRay(engine.ScreenSize() / 2);
}

} // namespace Code::Helpers
