#pragma once

#include "actors/vehicles/damage/VehicleCollisionDetector.h"
#include "actors/vehicles/damage/VehicleDamagableBase.h"

namespace Code::Logic {

class BotCar;
class BotCarMove;

/// The damage receiver of a bot car, which crawls once it smokes.
class BotVehicleDamagable final : public VehicleDamagableBase {
public:
    /// "_botCar" defaults to the component on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    void DamagedToTreshold() override;
    void OnKillingHit(engine::Vec3 direction) override;

    engine::Ref<BotCar> _botCar;
};

/// A bot car's ramming, which is always on. Its speeds are metres a second.
class BotCarCollisionDetector final : public VehicleCollisionDetector {
public:
    BotCarCollisionDetector();

    /// "_botMove" defaults to the component on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    float GetSpeed() const override;
    int GetPushingPower() const override;

    engine::Ref<BotCarMove> _botMove;
};

} // namespace Code::Logic
