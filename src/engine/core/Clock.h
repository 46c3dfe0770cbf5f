#pragma once

#include <cstdint>

namespace engine {

/// Game time, which follows the time scale and can be held, and real time, which always goes on. In seconds.
class Clock {
public:
    static constexpr float PhysicsStep = 0.02f;
    static constexpr float LongestFrame = 0.1f;

    /// Game time of this frame, or the step's length during a physics step.
    float DeltaTime() const { return _inPhysicsStep ? PhysicsStep : _deltaTime; }
    float SmoothDeltaTime() const { return _smoothDeltaTime; }
    float RealDeltaTime() const { return _realDeltaTime; }
    double Now() const { return _now; }
    double RealNow() const { return _realNow; }
    std::int64_t FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

    /// Game time stands still until every `Hold` has had its `Release`.
    void Hold() { ++_holds; }
    void Release() { --_holds; }
    bool IsHeld() const { return _holds > 0; }

    bool InPhysicsStep() const { return _inPhysicsStep; }
    std::int64_t StepCount() const { return _stepCount; }
    /// How far this frame lies between the last two physics steps, 0..1.
    float StepBlend() const { return static_cast<float>(_unstepped / PhysicsStep); }

    void BeginFrame(double realSeconds);
    /// False when no further step is due in this frame.
    bool BeginPhysicsStep();
    void EndPhysicsStep() { _inPhysicsStep = false; }

private:
    double _now = 0;
    double _realNow = 0;
    double _unstepped = 0;
    float _deltaTime = 0;
    float _smoothDeltaTime = 1.0f / 60;
    float _realDeltaTime = 0;
    float _timeScale = 1;
    std::int64_t _frameCount = 0;
    std::int64_t _stepCount = 0;
    int _holds = 0;
    bool _inPhysicsStep = false;
};

} // namespace engine
