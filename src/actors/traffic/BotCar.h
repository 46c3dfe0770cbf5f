#pragma once

#include "actors/traffic/BotCarStates.h"
#include "world/objects/PlacedObject.h"

namespace Code::Infrastructure {
class IFXFactory;
}

namespace Code::Logic {

class BotCarMove;
class BotVehicleDamagable;

/// One car of the town's traffic. Rammed or picked up, it stops being traffic for good.
class BotCar final : public PlacedObject {
public:
    static inline engine::Event<IRemovableObject&> OnRemoved;

    /// It sets off in the next frame, towards the point that `currentRoadPoint` looks at.
    void Initialize(ICarRoadService& carRoadService, RoadPoint& currentRoadPoint, Infrastructure::IFXFactory& fxFactory,
                    Infrastructure::IGameFactory& gameFactory);

    InventoryObjectType ObjectType() const override { return InventoryObjectType::Vehicle; }
    BotCarMove& BotMove() const { return *_botMove; }
    bool IsDriving() const { return _stateMachine && _stateMachine->IsIn<CarMovingState>(); }
    using PlacedObject::SetLoose;

    void LeaveTraffic();
    void OnDied();
    void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                             engine::Vec3 initialTargetPosition) override;
    void FinishControlledMove() override;
    void Push(engine::Vec3 direction) override;

    /// "_botMove" and "_botVehicleDamagable" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override;
    void RaiseRemoved() override { OnRemoved.Raise(*this); }

    engine::Routine SetOffNextFrame();
    void SwitchPhysicsElements(bool on);

    engine::Ref<BotCarMove> _botMove;
    engine::Ref<BotVehicleDamagable> _botVehicleDamagable;
    /// Switched off while the car is carried.
    std::vector<engine::Ref<engine::Object>> _physicsElements;
    float _forceMultiplier = 0;
    engine::Vec3 _centerOfMassDefault;
    std::unique_ptr<CarBotStateMachine> _stateMachine;
};

/// Beside the colliders of a bot car that a rammer finds.
class PushableCar final : public engine::Component, public IPushableObject {
public:
    void OnPushed(engine::Vec3, int) override { _botCar->LeaveTraffic(); }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<BotCar> _botCar;
};

} // namespace Code::Logic
