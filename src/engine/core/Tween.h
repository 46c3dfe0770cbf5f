#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Clock;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, InBack, OutBack };

enum class LoopType { Restart, Yoyo };

float Eased(Ease ease, float t);

/// A value that changes over game time. The reference that starts one is only for chaining its settings.
class Tween {
public:
    /// Writes the value for an eased progress, which some eases take beyond 0..1.
    using Apply = std::function<void(float progress)>;
    static constexpr int Forever = -1;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Each leg of a yoyo counts as one loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& InRealTime();
    /// Not called when the tween is killed, or when `owner` has gone.
    Tween& OnComplete(const Referable& owner, std::function<void()> callback);

private:
    friend class Tweens;

    void Advance(const Clock& clock);

    Ref<const Referable> _target;
    std::function<Apply()> _begin;
    Apply _apply;
    std::function<void()> _onComplete;
    Lifetime _callbackOwner;
    float _duration = 0;
    double _elapsed = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    bool _realTime = false;
};

/// Runs tweens. Each ends with its target. `scene/Tweening.h` has the ones that move objects.
class Tweens {
public:
    explicit Tweens(const Clock& clock) : _clock(clock) {}

    /// `begin` runs when the delay is over, so that it can read the value to start from.
    Tween& Start(const Referable& target, float seconds, std::function<Tween::Apply()> begin);

    /// Takes the value that `get` reads to `end`, writing it through `set`.
    template <class T, class Get, class Set>
    Tween& To(const Referable& target, Get get, Set set, T end, float seconds) {
        return Start(target, seconds, [=]() -> Tween::Apply {
            return [=, start = T(get())](float t) { set(t == 1 ? end : T(start + (end - start) * t)); };
        });
    }

    /// Stops the target's tweens where they are.
    void Kill(const Referable& target);
    bool IsTweening(const Referable& target) const;
    void Advance();

private:
    const Clock& _clock;
    std::vector<std::unique_ptr<Tween>> _running;
};

} // namespace engine
