#pragma once

#include "actors/bots/BotCharacterStateType.h"
#include "frame/states/StateMachine.h"
#include "player/damage/BotCharacterDamagable.h"
#include "world/objects/PlacedObject.h"
#include "world/objects/SuspendedColliders.h"

namespace engine {
class CapsuleCollider;
}

namespace Code::Logic {

class BaseBotAnimator;
class BotCharacterMove;

/// The machine that each kind of bot fills with its own states.
using BaseBotStateMachine = Infrastructure::StateMachine;

/// A pedestrian or a fighter. It does nothing until its `Initialize` has given it a state machine.
class BotCharacterBase : public SpawnableObject, public IPushableObject, public IMortalCharacter {
public:
    static inline engine::Event<IRemovableObject&> OnRemoved;
    /// Follows `OnRemoved`, with the id of the bot's object.
    static inline engine::Event<int> OnRemovedUnit;
    /// Raised only on request. Every death raises `Damagable::Died`.
    static inline engine::Event<> Died;

    static void InvokeDiedEvent() { Died.Raise(); }

    InventoryObjectType ObjectType() const final { return _objectType; }
    BotCharacterMove& BotMove() const { return *_botMove; }
    BaseBotAnimator& BotAnimator() const { return *_botAnimator; }

    template <class TState>
    bool IsIn() const {
        return _stateMachine && _stateMachine->IsIn<TState>();
    }
    bool IsAlive() const;
    virtual BotCharacterStateType CurrentStateType() const { return BotCharacterStateType::None; }

    void SetupPreview() final;
    /// Stills a corpse, so that it can sink.
    virtual void DisablePhysics() {}
    virtual void ActivateRagdoll() {}
    void DisableCharacterCollider();

    /// "_botMove" and "_characterCollider" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

protected:
    /// Brings the bot to life, in no state yet.
    void Activate(std::unique_ptr<BaseBotStateMachine> stateMachine, Infrastructure::IGameFactory& gameFactory);
    BaseBotStateMachine& StateMachine() const { return *_stateMachine; }
    /// False for a ghost and for the dead.
    bool CanChangeState() const { return _stateMachine && IsAlive(); }
    template <class TState>
    void Enter() {
        if (CanChangeState())
            _stateMachine->Enter<TState>();
    }

    engine::CapsuleCollider& CharacterCollider() const { return *_characterCollider; }
    /// What every death begins with.
    void Die();
    void LoseAllHealth(engine::Vec3 attackDirection);
    void DragBy(engine::RigidBody& part, engine::Object* target, engine::Vec3 initialTargetPosition);
    void HangOnHook();
    void TakeOffHook();

    void Update() override;

private:
    void Awake() final;
    void RaiseRemoved() final;

    InventoryObjectType _objectType = InventoryObjectType::NpcBot;
    engine::Ref<BaseBotAnimator> _botAnimator;
    engine::Ref<BotCharacterMove> _botMove;
    engine::Ref<engine::CapsuleCollider> _characterCollider;
    std::unique_ptr<BaseBotStateMachine> _stateMachine;
    SuspendedColliders _hookedColliders;
};

} // namespace Code::Logic
