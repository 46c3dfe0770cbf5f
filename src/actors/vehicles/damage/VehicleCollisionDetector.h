#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace Code::Logic {

class Damagable;

/// Beside a trigger around a car's body: tells what enters it.
class VehicleBodyDetector final : public engine::Component, public engine::TriggerListener {
public:
    engine::Event<engine::Collider&> OnEnteredCollision;

private:
    void OnTriggerEnter(engine::Collider& other) override { OnEnteredCollision.Raise(other); }
};

/// Ramming. A moving car pushes the people and bot cars in its way, and trades damage with whatever else it hits.
class VehicleCollisionDetector : public engine::Component {
public:
    /// The player ran somebody down.
    static inline engine::Event<> KilledCharacter;

    void Enable() { _ramming = true; }
    void Disable() { _ramming = false; }

    /// "_damagable" defaults to the receiver on the object itself.
    void Describe(engine::Fields& fields) override;

protected:
    /// A ram does damage only above `minDamageSpeed`; it is `damageSpeedMultiplier` times the speed.
    VehicleCollisionDetector(float minDamageSpeed, float damageSpeedMultiplier)
        : _minDamageSpeed(minDamageSpeed), _damageSpeedMultiplier(damageSpeedMultiplier) {}

private:
    /// The box at one end of the car.
    struct End {
        engine::Ref<engine::Object> point;
        engine::Vec3 halfSize{1};
    };

    /// In the subclass's own unit; negative when reversing.
    virtual float GetSpeed() const = 0;
    virtual int GetPushingPower() const = 0;
    virtual bool DrivenByPlayer() const { return false; }

    void OnEnable() override;

    void OnBodyEnteredCollision(engine::Collider& other);
    std::vector<engine::Collider*> Overlap(const End& end) const;
    void PushAll(const End& end, engine::Vec3 direction);
    void TradeDamage(const engine::Collider& other, float damage);
    engine::Routine Recharge();

    End _front;
    End _back;
    engine::Ref<Damagable> _damagable;
    engine::Ref<VehicleBodyDetector> _vehicleBodyDetector;
    float _minDamageSpeed;
    float _damageSpeedMultiplier;
    float _rechargeTime = 1;
    engine::RoutineHandle _recharging;
    bool _ramming = false;
};

} // namespace Code::Logic
