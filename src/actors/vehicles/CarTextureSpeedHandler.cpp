/*
 * Writes a running speed to a mesh's materials, in step with the direction the car drives. Control
 * events set the flag that lets Update work, and Update writes only when its target differs from
 * the last one it computed.
 */
#include "actors/vehicles/CarTextureSpeedHandler.h"

#include "actors/vehicles/Car.h"
#include "actors/vehicles/WheelVehicle.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void CarTextureSpeedHandler::Describe(engine::Fields& fields) {
    fields.OrOwn("_car", _car);
    fields.OrOwn("_wheelVehicle", _wheelVehicle);
    fields.Required("_meshRenderer", _meshRenderer);
}

void CarTextureSpeedHandler::OnEnable() {
    KeepWhileEnabled(_car->ControlTypeChanged.Subscribe([this](ControlType type) { OnControlTypeChanged(type); }));
}

void CarTextureSpeedHandler::Update() {
    constexpr float LeastSpeed = 0.1f, RunningSpeed = 1.5f;
    if (!_controlledByPlayer)
        return;
    const float speed = _wheelVehicle->Speed();
    // At 20 km/h the target is -1.5, at -20 km/h it is 1.5, and within 0.1 km/h of rest it is 0.
    const float target = glm::abs(speed) > LeastSpeed ? -RunningSpeed * glm::sign(speed) : 0;
    if (std::exchange(_currentTextureSpeed, target) != target)
        SetTextureSpeed(target);
}

void CarTextureSpeedHandler::OnControlTypeChanged(ControlType controlType) {
    constexpr float SpeedOnEntry = -1;
    // A change to Bot leaves both the flag and the materials as they were.
    if (controlType == ControlType::Bot)
        return;
    _controlledByPlayer = controlType == ControlType::Player;
    SetTextureSpeed(_controlledByPlayer ? SpeedOnEntry : 0);
}

void CarTextureSpeedHandler::SetTextureSpeed(float speed) {
    for (const auto& material : _meshRenderer->Materials())
        material->SetFloat("_Speed", speed);
}

} // namespace Code::Logic
