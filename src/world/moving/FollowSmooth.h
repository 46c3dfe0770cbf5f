#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class RigidBody;
} // namespace engine

namespace Code::Logic {

/// Draws a body after a target point, and throws it with the speed it had when it is let go.
class IFollowSmooth {
public:
    virtual ~IFollowSmooth() = default;

    /// Where the body is held; zero while it is not.
    virtual engine::Vec3 DraggingPoint() const = 0;
    virtual void Setup(engine::RigidBody& movedObject, engine::Object* targetObject,
                       engine::Vec3 initialTargetPosition) = 0;
    virtual void Tick() = 0;
    virtual void StartFollow() = 0;
    virtual void StopFollow() = 0;
};

/// Closes a fixed share of the gap in every frame.
class FollowSmooth final : public IFollowSmooth {
public:
    explicit FollowSmooth(float forceMultiplier) : _forceMultiplier(forceMultiplier) {}

    float ForceMultiplier() const { return _forceMultiplier; }

    engine::Vec3 DraggingPoint() const override;
    void Setup(engine::RigidBody& movedObject, engine::Object* targetObject,
               engine::Vec3 initialTargetPosition) override;
    void Tick() override;
    void StartFollow() override;
    void StopFollow() override;

private:
    float _forceMultiplier;
    engine::Ref<engine::RigidBody> _movedObject;
    engine::Ref<engine::Object> _targetObject;
    engine::Vec3 _initialTargetPosition;
    engine::Vec3 _targetOffset;
    /// Metres moved in the last frame, not a second.
    engine::Vec3 _currentVelocity;
    bool _following = false;
};

} // namespace Code::Logic
