/*
 * Runs a traffic car through a state machine: it drives, idles under physics or on a hook, or is
 * dead. `Initialize` builds the machine, and a routine enters the driving state a frame later.
 * Ramming, carrying and death then switch states, while the type of the current carry is
 * remembered so that its end can undo what its start did.
 */
#include "actors/traffic/BotCar.h"

#include "actors/traffic/BotCarDamage.h"
#include "actors/traffic/BotCarMove.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/ConstantValues.h"
#include "world/moving/MovableObjectService.h"

namespace Code::Logic {

using engine::Vec3;

void BotCar::Initialize(ICarRoadService& carRoadService, RoadPoint& currentRoadPoint,
                        Infrastructure::IFXFactory& fxFactory, Infrastructure::IGameFactory& gameFactory) {
    // Has no state yet; `SetOffNextFrame` enters the first one.
    _stateMachine = std::make_unique<CarBotStateMachine>(*this, carRoadService, currentRoadPoint);
    StartRoutine(SetOffNextFrame());
    _botVehicleDamagable->Construct(fxFactory);
    Construct(gameFactory);
}

void BotCar::LeaveTraffic() {
    // Acts only on a driving car, so ramming a dead or hanging one does not change its state.
    if (IsDriving())
        _stateMachine->Enter<BotCarIdlePhysicsState>();
}

void BotCar::OnDied() {
    if (!_stateMachine->IsIn<BotCarDeadState>())
        _stateMachine->Enter<BotCarDeadState>();
}

void BotCar::StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                                 Vec3 initialTargetPosition) {
    // On a hook the car turns kinematic whatever its state was, and the movable object service is
    // not involved.
    if (controlledMoveType == ControlledMoveType::HingeJoint) {
        _stateMachine->Enter<BotCarIdleKinematicState>();
        SwitchPhysicsElements(false);
        SetHangingOnHook(true);
    } else if (controlledMoveType == ControlledMoveType::Following) {
        // Does nothing unless the car is driving, so a dead car stays dead while it is carried
        // this way.
        LeaveTraffic();
        SwitchPhysicsElements(false);
        GetMovableObjectService().StartControlledMove(controlledMoveType, target, initialTargetPosition);
    }
    // `FinishControlledMove` relies on this to know which steps to undo.
    _controlledMoveType = controlledMoveType;
}

void BotCar::FinishControlledMove() {
    // Cleared at once, so a second call finds `None` and does nothing.
    const ControlledMoveType finished = std::exchange(_controlledMoveType, ControlledMoveType::None);
    if (finished == ControlledMoveType::HingeJoint) {
        _stateMachine->Enter<BotCarIdlePhysicsState>();
        SwitchPhysicsElements(true);
        SetHangingOnHook(false);
    } else if (finished == ControlledMoveType::Following) {
        GetMovableObjectService().FinishControlledMove();
        SwitchPhysicsElements(true);
        // Restores the value that `Awake` recorded, once the physics elements are back on.
        Body().SetCenterOfMass(_centerOfMassDefault);
    }
}

void BotCar::Push(Vec3 direction) {
    constexpr float Force = StaticData::ConstantValues::CAR_BOT_PUSH_FORCE;
    // The length of `direction` scales the push, and as an impulse it gives a heavier car less
    // speed.
    Body().AddForce(direction * Force, engine::ForceMode::Impulse);
}

void BotCar::Describe(engine::Fields& fields) {
    PlacedObject::Describe(fields);
    fields.OrOwn("_botMove", _botMove);
    fields.OrOwn("_botVehicleDamagable", _botVehicleDamagable);
    fields("_physicsElements", _physicsElements);
    fields("_forceMultiplier", _forceMultiplier);
}

void BotCar::Awake() {
    SetMovableObjectService(std::make_unique<MovableObjectService>(Body(), BoxCollider(), _forceMultiplier));
    _centerOfMassDefault = Body().CenterOfMass();
}

void BotCar::Update() {
    PlacedObject::Update();
    // Null until `Initialize` has run.
    if (_stateMachine)
        _stateMachine->Update();
}

engine::Routine BotCar::SetOffNextFrame() {
    co_await engine::NextFrame();
    // The car may have been hooked or killed during the wait, and must not be sent driving out of
    // that state.
    if (!_stateMachine->CurrentState())
        _stateMachine->Enter<CarMovingState>();
}

void BotCar::SwitchPhysicsElements(bool on) {
    for (engine::Object* element : _physicsElements)
        element->SetActive(on);
}

void PushableCar::Describe(engine::Fields& fields) {
    fields.OrOwn("_botCar", _botCar);
}

} // namespace Code::Logic
