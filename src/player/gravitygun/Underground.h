#pragma once

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace Code::Logic {

class IMovableObject;

/// How far the point lies below the ground's surface; 0 in the open. The carried thing's floors are not ground.
float DepthUnderground(engine::Vec3 point, const engine::Object& carried);

/// Raises a thing that was carried into the ground, where it would fall for ever.
void LiftClearOfGround(const IMovableObject& movable);

} // namespace Code::Logic
