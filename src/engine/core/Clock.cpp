/*
 * Advances both times once a frame, then deals out the game time in physics steps of fixed length.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(double realSeconds) {
    constexpr float Smoothing = 0.2f;
    // The cap keeps a long stall from piling up physics steps.
    const double gameSeconds = IsHeld() ? 0 : std::min<double>(realSeconds * _timeScale, LongestFrame);
    ++_frameCount;
    _realNow += realSeconds;
    _now += gameSeconds;
    _unstepped += gameSeconds;
    _realDeltaTime = static_cast<float>(realSeconds);
    _deltaTime = static_cast<float>(gameSeconds);
    _smoothDeltaTime += (_deltaTime - _smoothDeltaTime) * Smoothing;
}

bool Clock::BeginPhysicsStep() {
    if (_unstepped < PhysicsStep)
        return false;
    // The rest waits for later frames: 0.05 s gives two steps and leaves 0.01.
    _unstepped -= PhysicsStep;
    ++_stepCount;
    _inPhysicsStep = true;
    return true;
}

} // namespace engine
