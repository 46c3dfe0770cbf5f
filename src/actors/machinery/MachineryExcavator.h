#pragma once

#include "actors/machinery/MachineryVehicle.h"

namespace Code::Logic {

/// The right stick tilts and turns the boom. The left one tilts the arm, and sideways the bucket.
class MachineryExcavator final : public MachineryVehicle {
public:
    void Describe(engine::Fields& fields) override;

private:
    /// A joint. Its ranges are [least, most] degrees, and its speed is degrees a second.
    struct Part {
        engine::Ref<engine::Object> object;
        float speed = 0;
        engine::Vec2 pitchRange;
        engine::Vec2 yawRange;
    };

    void Work(const Services::MachineryInput& input) override;
    void RotatePart(const Part& part, float verticalInput, float horizontalInput) const;

    Part _shoulder{{}, 40, {-20, 20}, {-360, 360}};
    Part _arm{{}, 30, {-70, 25}, {}};
    Part _bucket{{}, 8, {-80, 80}, {}};
};

} // namespace Code::Logic
