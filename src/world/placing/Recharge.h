#pragma once

#include "engine/core/Routine.h"

namespace engine {
class Object;
class Text;
} // namespace engine

namespace Code::Infrastructure {
class ICoroutineRunner;
}

namespace Code::Logic {

/// The cool-down between two spawns.
class IRecharge {
public:
    virtual ~IRecharge() = default;

    virtual bool IsRecharging() const = 0;
    /// The panel goes by itself when the cool-down ends.
    virtual void ShowRechargeUI() = 0;
    virtual void StartRecharging() = 0;
};

/// Counts one second of game time down on a label.
class Recharge final : public IRecharge, public engine::Referable {
public:
    Recharge(engine::Text& timeDisplay, engine::Object& panel, Infrastructure::ICoroutineRunner& coroutineRunner);

    bool IsRecharging() const override { return _countdown.IsRunning(); }
    void ShowRechargeUI() override;
    void StartRecharging() override;

private:
    engine::Routine CountDown();

    engine::Ref<engine::Text> _timeDisplay;
    engine::Ref<engine::Object> _panel;
    Infrastructure::ICoroutineRunner& _coroutineRunner;
    engine::RoutineHandle _countdown;
};

} // namespace Code::Logic
