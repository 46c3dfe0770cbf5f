/*
 * Holds the plain states of a bot, from standing idle to lying dead. Ragdoll and death both switch
 * the mover off on entry. A dead bot then lies for four seconds, and either sinks before its
 * removal or is removed at once.
 */
#include "actors/bots/states/SharedBotStates.h"

#include "actors/bots/BotCharacterBase.h"
#include "actors/bots/body/BotAnimators.h"
#include "actors/bots/body/BotCharacterMove.h"
#include "actors/bots/body/GroundProbe.h"
#include "engine/scene/Tweening.h"

namespace Code::Logic {

float BotState::DeltaTime() const {
    return _bot.Time().DeltaTime();
}

void IdleState::Enter() {
    _bot.BotAnimator().PlayIdle();
}

void RagdollState::Enter() {
    _bot.BotMove().Disable();
}

void CharacterDeadState::Enter() {
    // An agent that was left on would hold the corpse on the ground.
    _bot.BotMove().Disable();
}

void CharacterDeadState::Update() {
    constexpr float LyingSeconds = 4, GroundReach = 0.5f;
    if (_removing)
        return;
    _time += DeltaTime();
    if (_time < LyingSeconds)
        return;
    // Set before the body sinks, because updates go on during those 1.5 seconds and would
    // otherwise start a second sinking.
    _removing = true;
    // Without ground within 0.5 below there is nothing to sink into.
    if (SurfaceBelow(_bot.GetEngine(), _bot.GetObject().Position(), GroundReach))
        Sink();
    else
        _bot.Remove();
}

void CharacterDeadState::Sink() {
    constexpr float Depth = 2.5f, Seconds = 1.5f;
    _bot.DisablePhysics();
    engine::Object& body = _bot.GetObject();
    engine::tween::Move(body, body.Position() + engine::axis::Down * Depth, Seconds).OnComplete(_bot, [this] {
        _bot.Remove();
    });
}

} // namespace Code::Logic
