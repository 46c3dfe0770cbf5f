/*
 * Runs the cool-down as a coroutine that rewrites the label every frame and hides the panel at the
 * end.
 */
#include "world/placing/Recharge.h"

#include "engine/ui/Text.h"
#include "frame/startup/CoroutineRunner.h"

#include <fmt/format.h>

namespace Code::Logic {

Recharge::Recharge(engine::Text& timeDisplay, engine::Object& panel, Infrastructure::ICoroutineRunner& coroutineRunner)
    : _timeDisplay(timeDisplay), _panel(panel), _coroutineRunner(coroutineRunner) {}

void Recharge::ShowRechargeUI() {
    _panel->SetActive(true);
}

void Recharge::StartRecharging() {
    // A countdown still under way is dropped first, so that two never share the label, and the
    // wait starts again in full.
    _coroutineRunner.StopCoroutine(_countdown);
    _countdown = _coroutineRunner.StartCoroutine(CountDown());
}

engine::Routine Recharge::CountDown() {
    constexpr float RechargeSeconds = 1;
    for (float timeLeft = RechargeSeconds; timeLeft > 0; timeLeft -= _timeDisplay->Time().DeltaTime()) {
        // Rounded up, so that 0.4 s left still reads 0:01.
        _timeDisplay->SetText(fmt::format("Please wait 0:0{0}", std::ceil(timeLeft)));
        co_await engine::NextFrame();
    }
    _panel->SetActive(false);
}

} // namespace Code::Logic
