/*
 * Moves a three-jointed digging arm by stick input. While the player is in control, `Work` gives
 * each joint its share of the two sticks, and `RotatePart` adds that to the joint's present local
 * rotation and clamps the sum. No angle is stored between frames: the scene objects themselves
 * hold the pose.
 */
#include "actors/machinery/MachineryExcavator.h"

#include "engine/scene/Fields.h"
#include "frame/input/IInputService.h"

namespace Code::Logic {

void MachineryExcavator::Describe(engine::Fields& fields) {
    MachineryVehicle::Describe(fields);
    fields.Required("_shoulderTransform", _shoulder.object);
    fields.Required("_armTransform", _arm.object);
    fields.Required("_bucketTransform", _bucket.object);
    fields("_rotationShoulderSpeed", _shoulder.speed);
    fields("_rotationArmsSpeed", _arm.speed);
    fields("_rotationBucketSpeed", _bucket.speed);
    fields("_shoulderXLimits", _shoulder.pitchRange);
    fields("_shoulderYLimits", _shoulder.yawRange);
    fields("_armXLimits", _arm.pitchRange);
    fields("_bucketXLimits", _bucket.pitchRange);
}

void MachineryExcavator::Work(const Services::MachineryInput& input) {
    RotatePart(_shoulder, -input.RightJoysticVerticalInput, input.RightJoysticHorizontalInput);
    RotatePart(_arm, -input.LeftJoysticVerticalInput, 0);
    RotatePart(_bucket, -input.LeftJoysticHorizontalInput, 0);
}

void MachineryExcavator::RotatePart(const Part& part, float verticalInput, float horizontalInput) const {
    // At 40 degrees a second, a full stick in a frame of 0.02 s turns the shoulder by 0.8 degrees.
    const float step = part.speed * Time().DeltaTime();
    const engine::Vec3 angles = engine::EulerAngles(part.object->LocalRotation());
    // Brings pitch into signed form first, as 350 must count as -10 to fit a range such as [-20,
    // 20].
    const float pitch = engine::DeltaAngle(0, angles.x) + step * verticalInput;
    const float yaw = angles.y + step * horizontalInput;
    // The arm and the bucket have an empty yaw range, which holds their yaw at 0.
    part.object->SetLocalRotation(engine::Euler(glm::clamp(pitch, part.pitchRange.x, part.pitchRange.y),
                                                glm::clamp(yaw, part.yawRange.x, part.yawRange.y), angles.z));
}

} // namespace Code::Logic
