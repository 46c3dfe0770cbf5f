#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Code::Helpers {

/// Keeps its object's forward direction on the camera that was the main one when it started.
class LookAtCamera final : public engine::Component {
private:
    void Start() override { _camera = engine::Camera::Main(GetEngine()); }
    void Update() override {
        if (_camera)
            GetObject().LookAt(_camera->GetObject().Position());
    }

    engine::Ref<engine::Camera> _camera;
};

} // namespace Code::Helpers
