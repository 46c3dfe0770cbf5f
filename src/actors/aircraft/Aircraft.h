#pragma once

#include "actors/vehicles/Vehicle.h"

namespace Code::Logic {

class FallingObject;
class FlightController;

/// A vehicle that flies. It rams nothing, and its pilot survives its destruction.
class Aircraft : public Vehicle, public virtual IAircraft {
public:
    void Initialize(Services::IInputService& inputService, Infrastructure::IFXFactory& fxFactory) override;
    void SetControl(ControlType controlType) final;
    ControlType CurrentControlType() const final { return _controlType; }
    bool IsFalling() const final;
    void OnDied() override { Explode(); }

    void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                             engine::Vec3 initialTargetPosition) final;
    void FinishControlledMove() final;

    /// "_controller" and "_fallingObject" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

protected:
    FlightController& Controller() const { return *_controller; }

private:
    engine::Ref<FlightController> _controller;
    engine::Ref<FallingObject> _fallingObject;
    /// The figure shown in the cockpit; optional.
    engine::Ref<engine::Object> _pilotSitting;
    engine::Vec3 _centerOfMass;
    ControlType _controlType = ControlType::None;
};

/// An aircraft whose rotors stop when it is destroyed.
class Helicopter final : public Aircraft, public IHelicopter {
public:
    void OnDied() override;
};

/// An aircraft that flies on, burning, when it is destroyed.
class Airplane final : public Aircraft, public IAirplane {
public:
    void Initialize(Services::IInputService& inputService, Infrastructure::IFXFactory& fxFactory) override;
    /// For an airplane that can be damaged but is never flown.
    void Initialize(Infrastructure::IFXFactory& fxFactory) { SetEffects(fxFactory); }
};

} // namespace Code::Logic
