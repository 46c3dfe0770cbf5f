/*
 * Slides the front part up and down in its parent's space, between two fixed heights.
 */
#include "actors/machinery/MachineryMiniLoader.h"

#include "engine/scene/Fields.h"
#include "frame/input/IInputService.h"

namespace Code::Logic {

void MachineryMiniLoader::Describe(engine::Fields& fields) {
    MachineryVehicle::Describe(fields);
    fields.Required("_frontPart", _frontPart);
}

void MachineryMiniLoader::Work(const Services::MachineryInput& input) {
    constexpr float MinLocalPos = -0.96f, MaxLocalPos = -0.4f, BucketSpeed = 1;
    // Without input the part is not written to at all, not even to clamp it.
    if (input.MiniLoaderBucketInput == 0)
        return;
    const engine::Vec3 position = _frontPart->LocalPosition();
    // From -0.41, full input over 0.02 s gives -0.39, which is clamped to -0.4.
    const float height = position.y + input.MiniLoaderBucketInput * BucketSpeed * Time().DeltaTime();
    _frontPart->SetLocalPosition(engine::WithY(position, glm::clamp(height, MinLocalPos, MaxLocalPos)));
}

} // namespace Code::Logic
