#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

/// The airplane and the helicopter that hover by the airport's portal. Each movement has an object of its own, nested
/// one inside the other.
class AirVehiclesPortalOffer final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    engine::Routine RockHelicopter();
    engine::Routine BankAirplane();

    engine::Ref<engine::Object> _planeBase, _planeRotation, _planeVertMove, _planeHorizMove;
    float _vertOffsetPlane = 0.1f;
    float _horizOffsetPlane = 0.6f;
    float _rotationPlane = 15;

    engine::Ref<engine::Object> _helicopterVertMove, _helicopterForwardMove, _helicopterRotation;
    engine::Ref<engine::Object> _helicopterRotorMain, _helicopterRotorBack;
    /// Degrees a second.
    float _rotarMainSpeed = 200;
    float _rotarBackSpeed = 150;
    float _vertOffsetHelicopter = 0.3f;
};

} // namespace Code::Logic
