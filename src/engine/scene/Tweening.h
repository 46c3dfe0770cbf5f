#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Object.h"

// Tweens of an object's pose: `tween::Scale(object, Vec3(1), 0.5f).SetEase(Ease::OutBack)`.
namespace engine::tween {

Tween& Move(Object& object, Vec3 position, float seconds);
Tween& LocalMove(Object& object, Vec3 position, float seconds);
/// Moves along one axis (0 for x, 1 for y, 2 for z) and leaves the others free.
Tween& LocalMoveAxis(Object& object, int axisIndex, float value, float seconds);
Tween& Scale(Object& object, Vec3 scale, float seconds);
/// Takes the shortest way.
Tween& LocalRotate(Object& object, Vec3 eulerDegrees, float seconds);
/// Turns on from the present rotation by these angles, which may exceed a full turn.
Tween& Spin(Object& object, Vec3 eulerDegrees, float seconds);

void Kill(Object& object);
void Kill(Component& component);

} // namespace engine::tween
