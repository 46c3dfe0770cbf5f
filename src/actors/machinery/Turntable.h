#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

/// Turns a machine's cab and counterweight with its boom, without tilting them.
class Turntable final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void LateUpdate() override;

    engine::Ref<engine::Object> _boom;
    float _yaw = 0;
};

} // namespace Code::Logic
