#pragma once

#include "frame/states/State.h"

namespace Code::Logic {

class BotCharacterBase;

/// A state of one bot, which owns it.
class BotState : public Infrastructure::IState {
public:
    explicit BotState(BotCharacterBase& bot) : _bot(bot) {}

protected:
    float DeltaTime() const;

    BotCharacterBase& _bot;
};

/// Stands still.
class IdleState : public BotState {
public:
    using BotState::BotState;

    void Enter() final;
};

/// A fighter waits for the player's first shot, or for somebody to fight.
class BotAggroIdleState final : public IdleState {
public:
    using IdleState::IdleState;
};

/// Physics or a carrier moves the body.
class RagdollState final : public BotState {
public:
    using BotState::BotState;

    void Enter() override;
};

/// Lies for a while, sinks into the ground and is removed. No state follows it.
class CharacterDeadState final : public BotState {
public:
    using BotState::BotState;

    void Enter() override;
    void Update() override;

private:
    void Sink();

    float _time = 0;
    bool _removing = false;
};

} // namespace Code::Logic
