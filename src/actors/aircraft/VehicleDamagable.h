#pragma once

#include "actors/vehicles/damage/VehicleDamagableBase.h"

namespace Code::Logic {

class Aircraft;

/// The damage receiver of an aircraft, which smokes without slowing down.
class VehicleDamagable : public VehicleDamagableBase {
public:
    /// "_aircraft" defaults to the component on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    void OnKillingHit(engine::Vec3 direction) final;

    engine::Ref<Aircraft> _aircraft;
};

class HelicopterDamagable final : public VehicleDamagable {};
class PlaneDamagable final : public VehicleDamagable {};

} // namespace Code::Logic
