/*
 * Turns a finger's place or the held keys into a direction, and moves the handle to match. OnDrag
 * and PositionFor undo each other, so keys can act as a finger at the matching position.
 */
#include "engine/ui/Stick.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Placement.h"

namespace engine {

Vec2 Stick::PositionFor(Vec2 direction) const {
    return Placement::Of(GetObject()).area.Center() + direction * _travel;
}

void Stick::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("handle", _handle);
    fields("keys", _keys);
    fields("travel", _travel);
    fields("deadZone", _deadZone);
    // OnDrag divides by the travel.
    if (_travel <= 0)
        fields.Fail("a stick's travel must be above 0");
}

void Stick::Keys::Describe(Fields& fields) {
    fields("up", up);
    fields("left", left);
    fields("down", down);
    fields("right", right);
}

void Stick::OnDrag(const Pointer& pointer) {
    const Vec2 push = (pointer.position - PositionFor({})) / _travel;
    const float length = glm::length(push);
    // With a travel of 70, a finger 35 units out gives a length of 0.5, which stays; 140 units
    // gives 2, scaled back to 1.
    Push(IsInteractable() && length > _deadZone ? push / glm::max(length, 1.0f) : Vec2());
}

std::optional<Vec2> Stick::KeyPosition(const Input& input) const {
    const auto held = [&](const KeySet& keys) { return input.ControlKeysHeld(keys) ? 1.0f : 0.0f; };
    // Opposite keys cancel out, which counts as no key held.
    const Vec2 direction{held(_keys.right) - held(_keys.left), held(_keys.up) - held(_keys.down)};
    return direction == Vec2() ? std::nullopt : std::optional(PositionFor(direction));
}

void Stick::Push(Vec2 direction) {
    _direction = direction;
    if (_handle)
        _handle->SetAnchoredPosition(direction * _travel);
}

} // namespace engine
