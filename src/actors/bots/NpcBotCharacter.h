#pragma once

#include "actors/bots/BotCharacterBase.h"
#include "actors/interactions/Interactable.h"

namespace Code::Logic {

class ITargetPointService;
class IWalkingStreetsService;
class NpcBotAnimator;
class Ragdoll;

/// A pedestrian. It stands until it is told to walk, and once the gravity gun has had it, it stays a ragdoll.
class NpcBotCharacter final : public BotCharacterBase, public IInteractable {
public:
    /// By dying, or in the gravity gun.
    static inline engine::Event<IInteractable&> BecameRagdoll;

    void Initialize(IWalkingStreetsService& walkingStreetsService, ITargetPointService& targetPointService,
                    Infrastructure::IGameFactory& gameFactory);

    float MaxSpeed() const { return _maxSpeed; }
    float MinSpeed() const { return _minSpeed; }
    Ragdoll& GetRagdoll() const { return *_ragdoll; }
    BotCharacterStateType CurrentStateType() const override;

    InteractableType GetInteractableType() const override { return InteractableType::Character; }
    engine::Object& ActionsUIPoint() const override { return *_actionsUIPoint; }
    bool CanInteractWithPlayer() const override;

    /// Along the pavements in the town, and at random elsewhere.
    void StartWalkingStreets();
    void StopToIdle();
    /// Walks on, if it has ever been told to walk.
    void ReturnWalkingStreets();
    void LookAt(const engine::Object& target);
    void Wave();

    void OnDied(engine::Vec3 attackDirection) override;
    void OnPushed(engine::Vec3 direction, int pushingPower) override;
    void ActivateRagdoll() override;
    void DisablePhysics() override;
    void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                             engine::Vec3 initialTargetPosition) override;
    void FinishControlledMove() override;
    void Push(engine::Vec3 direction) override;

    void Describe(engine::Fields& fields) override;

private:
    engine::Routine FallAlive();
    void StopFallingAlive();

    engine::Ref<Ragdoll> _ragdoll;
    engine::Ref<engine::Object> _actionsUIPoint;
    engine::Ref<NpcBotAnimator> _npcBotAnimator;
    float _maxSpeed = 2.5f;
    float _minSpeed = 0.8f;
    bool _activatedWithAction = false;
    engine::RoutineHandle _fallingAliveRoutine;
};

} // namespace Code::Logic
