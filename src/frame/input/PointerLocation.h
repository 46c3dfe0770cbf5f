#pragma once

#include "engine/core/Math.h"
#include "frame/helpers/LayersData.h"

namespace engine {
class Engine;
class Object;
} // namespace engine

namespace Code::Helpers {

/// Tells what kind of UI lies under a screen point, whatever covers it.
class PointerLocation {
public:
    explicit PointerLocation(const engine::Engine& engine) : _engine(engine) {}

    bool IsPointerOverUI(engine::Vec2 position) const { return FirstOn(StaticData::LayerType::UI, position); }
    bool IsPointerOverCameraControlArea(engine::Vec2 position) const {
        return FirstOn(StaticData::LayerType::CameraControl, position);
    }
    /// The topmost such object, or null.
    engine::Object* IsPointerOverWorldButton(engine::Vec2 position) const {
        return FirstOn(StaticData::LayerType::WorldUI, position);
    }

private:
    engine::Object* FirstOn(StaticData::LayerType layer, engine::Vec2 position) const;

    const engine::Engine& _engine;
};

} // namespace Code::Helpers
