#pragma once

#include "engine/scene/Object.h"

namespace Code::Helpers {

/// Questions about an object's pose.
struct TransformExtensions {
    /// The object's heading alone, without its pitch and roll.
    static engine::Quat GetYRotation(const engine::Object& object) {
        return engine::Euler(0, engine::EulerAngles(object.Rotation()).y, 0);
    }
};

} // namespace Code::Helpers
