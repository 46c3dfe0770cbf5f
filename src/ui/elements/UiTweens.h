#pragma once

#include "engine/scene/Tweening.h"

// The motions that several pieces of the UI share. Each first stops the object's other tweens.
namespace Code::UI {

/// Turns clockwise until it is killed.
void SpinLoadingIcon(engine::Object& icon);
/// Grows from that scale to its full size, overshooting a little.
void PopIn(engine::Object& panel, float fromScale, float seconds);

inline constexpr float PressedButtonScale = 0.93f;
engine::Tween& ScaleButtonDown(engine::Object& button, engine::Vec3 scale);
void ScaleButtonBack(engine::Object& button);

} // namespace Code::UI
