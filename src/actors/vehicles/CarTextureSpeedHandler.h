#pragma once

#include "actors/vehicles/PlayerVehicle.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace Axlework {
class WheelVehicle;
}

namespace Code::Logic {

class Car;

/// Runs the stripes of a mesh, such as a machine's tracks, while the player drives.
class CarTextureSpeedHandler final : public engine::Component {
public:
    /// "_car" and "_wheelVehicle" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;

    void OnControlTypeChanged(ControlType controlType);
    void SetTextureSpeed(float speed);

    engine::Ref<Car> _car;
    engine::Ref<engine::Renderer> _meshRenderer;
    engine::Ref<Axlework::WheelVehicle> _wheelVehicle;
    bool _controlledByPlayer = false;
    float _currentTextureSpeed = 0;
};

} // namespace Code::Logic
