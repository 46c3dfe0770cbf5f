/*
 * Eases an anchor toward a point above its target, one frame's worth for each call to Follow. The
 * spring's velocity is kept between calls, so the motion stays continuous, and calling twice in a
 * frame would count that frame's time twice.
 */
#include "player/camera/CameraRootDamp.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

void CameraRootDamp::Follow() {
    constexpr float ShoulderHeight = 1.375f;
    // Without a target the anchor stays where it is.
    if (!_target)
        return;
    const engine::Vec3 goal = _target->Position() + engine::axis::Up * ShoulderHeight;
    GetObject().SetPosition(
        engine::SmoothDamp(GetObject().Position(), goal, _velocity, _smoothing, Time().DeltaTime()));
}

void CameraRootDamp::Describe(engine::Fields& fields) {
    fields("_target", _target);
    fields("_smoothing", _smoothing);
}

} // namespace Code::Logic
