#pragma once

#include "actors/vehicles/damage/VehicleCollisionDetector.h"

namespace Axlework {
class WheelVehicle;
}

namespace Code::Logic {

/// The ramming of the car that the player drives. Its speeds are in km/h.
class PlayerCarCollisionDetector final : public VehicleCollisionDetector {
public:
    PlayerCarCollisionDetector() : VehicleCollisionDetector(MinDamageSpeed, DamageSpeedMultiplier) {}

    /// "_wheelVehicle" defaults to the drive on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    static constexpr float MinDamageSpeed = 25;
    static constexpr float DamageSpeedMultiplier = 0.8f;

    float GetSpeed() const override;
    int GetPushingPower() const override;
    bool DrivenByPlayer() const override { return true; }

    engine::Ref<Axlework::WheelVehicle> _wheelVehicle;
};

} // namespace Code::Logic
