#pragma once

#include "actors/navigation/AgentMove.h"

namespace Code::Logic {

/// Drives a bot car and spins its wheels.
class BotCarMove final : public AgentMove {
public:
    float SpeedPercent() const { return CurrentSpeed() / Agent().Speed() * 100; }
    void SetSpeedOnDamaged();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    std::array<engine::Ref<engine::Object>, 4> _wheelModels;
    float _speedMax = 0;
};

} // namespace Code::Logic
