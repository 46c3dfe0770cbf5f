/*
 * Starts tweens that write an object's pose through its getters and setters, passing the object
 * along with each so that Kill can find them by it.
 */
#include "engine/scene/Tweening.h"

#include "engine/scene/Engine.h"

namespace engine::tween {

namespace {

Tween& Change(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 end, float seconds) {
    return object.GetEngine().GetTweens().To(object, std::bind_front(get, &object), std::bind_front(set, &object), end,
                                             seconds);
}

} // namespace

Tween& Move(Object& object, Vec3 position, float seconds) {
    return Change(object, &Object::Position, &Object::SetPosition, position, seconds);
}

Tween& LocalMove(Object& object, Vec3 position, float seconds) {
    return Change(object, &Object::LocalPosition, &Object::SetLocalPosition, position, seconds);
}

// Each step reads the whole position anew and replaces one coordinate, so another tween can move
// the other axes meanwhile.
Tween& LocalMoveAxis(Object& object, int axisIndex, float value, float seconds) {
    const auto get = [&object, axisIndex] { return object.LocalPosition()[axisIndex]; };
    const auto set = [&object, axisIndex](float coordinate) {
        Vec3 position = object.LocalPosition();
        position[axisIndex] = coordinate;
        object.SetLocalPosition(position);
    };
    return object.GetEngine().GetTweens().To(object, get, set, value, seconds);
}

Tween& Scale(Object& object, Vec3 scale, float seconds) {
    return Change(object, &Object::LocalScale, &Object::SetLocalScale, scale, seconds);
}

// The start rotation is taken once, when the outer function is called, and each step blends from
// it. From 0 to 270 degrees about y, slerp turns 90 degrees backwards.
Tween& LocalRotate(Object& object, Vec3 eulerDegrees, float seconds) {
    return object.GetEngine().GetTweens().Start(object, seconds, [&object, end = Euler(eulerDegrees)] {
        return [&object, end, start = object.LocalRotation()](float t) {
            object.SetLocalRotation(glm::slerp(start, end, t));
        };
    });
}

// The angles are scaled by t before they become a rotation, so 720 degrees gives two turns, with
// 180 at t = 0.25. Multiplying on the right turns about the object's own axes.
Tween& Spin(Object& object, Vec3 eulerDegrees, float seconds) {
    return object.GetEngine().GetTweens().Start(object, seconds, [&object, eulerDegrees] {
        return [&object, eulerDegrees, start = object.LocalRotation()](float t) {
            object.SetLocalRotation(start * Euler(eulerDegrees * t));
        };
    });
}

void Kill(Object& object) {
    object.GetEngine().GetTweens().Kill(object);
}

void Kill(Component& component) {
    component.GetEngine().GetTweens().Kill(component);
}

} // namespace engine::tween
