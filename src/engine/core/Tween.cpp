/*
 * Moves values over time: each frame a tween adds up its elapsed time, eases its progress and
 * hands that to `_apply`. An empty `_target` marks a tween as ended, whether it finished, was
 * killed or lost its target. `Tweens::Advance` passes over such tweens and erases them after its
 * loop, so a callback may call `Kill` without shifting the list.
 */
#include "engine/core/Tween.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
    // Dips below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
    }
    return t;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Time counts up from below zero, and `Advance` does nothing until it reaches 0.
    _elapsed = -seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    _loops = loops;
    _loopType = type;
    return *this;
}

Tween& Tween::InRealTime() {
    _realTime = true;
    return *this;
}

Tween& Tween::OnComplete(const Referable& owner, std::function<void()> callback) {
    _callbackOwner = owner.GetLifetime();
    _onComplete = std::move(callback);
    return *this;
}

void Tween::Advance(const Clock& clock) {
    _elapsed += _realTime ? clock.RealDeltaTime() : clock.DeltaTime();
    if (_elapsed < 0)
        return;
    // Runs once, so later loops keep the first start value.
    if (!_apply)
        _apply = _begin();

    constexpr double Tolerance = 1e-5;
    // The floor keeps a duration of zero from dividing by zero.
    const double legs = _elapsed / std::max<double>(_duration, Tolerance);
    const bool yoyo = _loopType == LoopType::Yoyo;
    if (_loops == Forever || legs < _loops - Tolerance) {
        // For a yoyo with legs of 1 s at 1.25 s, `within` is 0.25, and the second leg turns it
        // into 0.75.
        const auto within = static_cast<float>(std::fmod(legs, 1));
        _apply(Eased(_ease, yoyo && std::fmod(legs, 2) >= 1 ? 1 - within : within));
        return;
    }
    // Ends exactly on 0 or 1, whatever the last frame overshot. An even number of yoyo legs ends
    // back at the start.
    _apply(yoyo && _loops % 2 == 0 ? 0.0f : 1.0f);
    // Cleared before the callback, which thus no longer finds this tween through `IsTweening`.
    _target = nullptr;
    if (!_callbackOwner.expired())
        _onComplete();
}

Tween& Tweens::Start(const Referable& target, float seconds, std::function<Tween::Apply()> begin) {
    // Held by pointer, so the returned reference survives growth of the list.
    Tween& tween = *_running.emplace_back(std::make_unique<Tween>());
    tween._target = target;
    tween._duration = seconds;
    tween._begin = std::move(begin);
    return tween;
}

void Tweens::Kill(const Referable& target) {
    for (const auto& tween : _running)
        if (tween->_target == &target)
            tween->_target = nullptr;
}

bool Tweens::IsTweening(const Referable& target) const {
    return std::ranges::any_of(_running, [&](const auto& tween) { return tween->_target == &target; });
}

void Tweens::Advance() {
    // A tween that a callback starts takes its first step in the next frame.
    for (std::size_t index = 0, count = _running.size(); index < count; ++index)
        if (Tween& tween = *_running[index]; tween._target)
            tween.Advance(_clock);
    std::erase_if(_running, [](const auto& tween) { return !tween->_target; });
}

} // namespace engine
