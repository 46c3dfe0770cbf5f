/*
 * Moves the capsule in two stages, first out of overlaps and then along the motion. The grounded
 * flag and support height that one move leaves behind are input to the next.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/simulation/CapsuleWalk.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/scene/Fields.h"

namespace engine {

using physics::CapsuleWalk;

CollisionFlags CharacterController::Move(Vec3 motion) {
    // So that a slope of exactly the limit holds.
    constexpr float SlopeAllowance = 0.5f;
    // Returning here keeps the last move's flags and velocity, and keeps a NaN or infinity out of
    // the object's position.
    if (!IsActiveAndEnabled() || !IsFinite(motion))
        return {};
    // At the default 45 this is cos 45.5°, about 0.701, just under the 0.707 of a 45° slope's
    // normal.
    const float leastUpward = glm::cos(glm::radians(_slopeLimit + SlopeAllowance));
    CapsuleWalk walk(GetShape(), {_stepOffset, leastUpward, IsGrounded(), _supportHeight});
    const Vec3 escape = walk.LeaveOverlaps();
    const CapsuleWalk::Outcome outcome = walk.Move(motion);

    Object& object = GetObject();
    object.SetPosition(object.Position() + escape + outcome.offset);
    _flags = outcome.flags;
    _supportHeight = outcome.supportHeight;
    // The escape is not counted, and a frame time of zero gives no velocity instead of a division
    // by zero.
    _velocity = Time().DeltaTime() > 0 ? outcome.offset / Time().DeltaTime() : Vec3();

    // Told last, so that a listener who asks the controller gets this move's flags and velocity.
    for (CharacterContactListener* listener : object.GetAll<CharacterContactListener>())
        for (const CharacterContact& contact : outcome.contacts)
            listener->OnCharacterContact(contact);
    return outcome.flags;
}

void CharacterController::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields("stepOffset", _stepOffset);
    fields("slopeLimit", _slopeLimit);
}

void CharacterController::Awake() {
    CapsuleCollider::Awake();
    GetShape().isCharacter = true;
}

} // namespace engine
