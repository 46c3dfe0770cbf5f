#pragma once

#include "engine/scene/Component.h"

namespace engine {
class HingeJoint;
class RigidBody;
} // namespace engine

namespace Code::Logic {

/// The plate on four ropes that carries a crane's load, swinging from the hook.
class CraneObjectPlatform final : public engine::Component {
public:
    /// Fits the plate to the load, and hangs it from the hook as the two stand now.
    void Initialize(engine::Vec3 objectSize, engine::RigidBody& hookRbPoint);
    void Remove();
    /// It rests on the ground or on a building.
    bool Grounded() const { return _grounded; }

    /// "_rigidbody" and "_hingeJoint" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    static constexpr std::size_t CornerCount = 4;

    void Update() override;
    void FitRopes(engine::Vec2 halfSize);

    std::array<engine::Ref<engine::Object>, CornerCount> _corners;
    /// Each is 1 long on its own y axis, which lies along its corner's z.
    std::array<engine::Ref<engine::Object>, CornerCount> _ropes;
    engine::Ref<engine::Object> _platform;
    engine::Ref<engine::Object> _topPoint;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::HingeJoint> _hingeJoint;
    engine::Ref<engine::RigidBody> _hookRbPoint;
    engine::Vec3 _pickUpHookPosition;
    bool _grounded = false;
};

} // namespace Code::Logic
