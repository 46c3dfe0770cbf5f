#pragma once

#include "actors/machinery/MachineryVehicle.h"

namespace Code::Logic {

/// Lifts and lowers the bucket at the front.
class MachineryMiniLoader final : public MachineryVehicle {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Work(const Services::MachineryInput& input) override;

    engine::Ref<engine::Object> _frontPart;
};

} // namespace Code::Logic
