#pragma once

#include "actors/vehicles/PlayerVehicle.h"
#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
}

namespace Code::Logic {

class FallingObject;

/// What the two flight models share: they run only while the player flies, and set the body's attitude themselves.
class FlightController : public engine::Component {
public:
    void Construct(Services::IInputService& inputService) { _inputService = &inputService; }
    /// Without a pilot the aircraft falls.
    void SetControl(ControlType controlType);
    bool IsControlled() const { return _isControlled; }
    /// Stops the flight model and makes the body kinematic.
    virtual void Disable();

    /// "_rigidbody" and "_fallingObject" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

protected:
    virtual void Enable();

    engine::RigidBody& Body() const { return *_rigidbody; }
    Services::IInputService& InputService() const { return *_inputService; }
    engine::Vec2 Stick() const;
    void SetVerticalSpeed(float speed);
    /// One physics step of turning by `yaw` at once, and of leaning towards `pitch` and `roll`.
    void Steer(float pitch, float yaw, float roll);

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<FallingObject> _fallingObject;
    Services::IInputService* _inputService = nullptr;
    bool _isControlled = false;
};

} // namespace Code::Logic
