/*
 * Turns what a bot's states ask for into animator parameters, and feeds the gait a fresh speed
 * each frame. The base Update() measures the agent's velocity and lets the subclass turn it into
 * "NormalizedSpeed". Fighters derive "IsMoving" from that same speed, so their walk starts and
 * stops by itself. Pedestrians only scale the speed, and show the upper body layer while they
 * wave.
 */
#include "actors/bots/body/BotAnimators.h"

#include "actors/bots/NpcBotCharacter.h"
#include "actors/bots/body/AnimatorEvents.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void BaseBotAnimator::DisableAnimation() {
    _animator->SetSpeed(0);
}

void BaseBotAnimator::PlayIdle() {
    _animator->SetBool("IsMoving", false);
}

void BaseBotAnimator::AnimateShooting(WeaponType) {
    _animator->SetTrigger("Shoot");
}

void BaseBotAnimator::Describe(engine::Fields& fields) {
    fields.OrOwn("_animator", _animator);
    fields.OrOwn("_animatorEvents", _animatorEvents);
    fields.Required("_agent", _agent);
}

void BaseBotAnimator::ShowUpperBodyLayer(bool shown) {
    constexpr int UpperBodyLayer = 1;
    _animator->SetLayerWeight(UpperBodyLayer, shown ? 1 : 0);
}

void BaseBotAnimator::Update() {
    constexpr float SlowestMovingSpeed = 0.01f;
    const float speed = glm::length(_agent->Velocity());
    // Anything up to 0.01 is passed on as exactly 0, which lets a subclass test for standing with
    // a plain comparison.
    _animator->SetFloat("NormalizedSpeed", UpdateMovingAnimation(speed > SlowestMovingSpeed ? speed : 0));
}

void FighterAnimator::PlayAttack() {
    _animator->SetTrigger("Attack");
}

void FighterAnimator::PlayDeath() {
    PlayIdle();
    _animator->SetTrigger("Die_01");
}

void FighterAnimator::PlayMove() {
    _animator->SetBool("IsMoving", true);
}

float FighterAnimator::UpdateMovingAnimation(float speed) {
    if (speed == 0) {
        PlayIdle();
        return 0;
    }
    PlayMove();
    // An agent allowed 3 m/s that moves at 1.5 yields 0.5.
    return speed / _agent->Speed();
}

void NpcBotAnimator::PlayIdle() {
    BaseBotAnimator::PlayIdle();
    ShowUpperBodyLayer(false);
}

void NpcBotAnimator::PlayMoveTrigger() {
    _animator->SetTrigger("Move");
    ShowUpperBodyLayer(false);
}

void NpcBotAnimator::PlayWave() {
    _animator->SetTrigger("Wave");
    ShowUpperBodyLayer(true);
}

void NpcBotAnimator::Describe(engine::Fields& fields) {
    BaseBotAnimator::Describe(fields);
    fields.Required("_botCharacter", _botCharacter);
}

void NpcBotAnimator::OnEnable() {
    // A wave that runs to its end hides the layer here; one cut short has it hidden by
    // PlayMoveTrigger() or PlayIdle().
    KeepWhileEnabled(GetAnimatorEvents().WaveAnimationFinished.Subscribe([this] { ShowUpperBodyLayer(false); }));
}

float NpcBotAnimator::UpdateMovingAnimation(float speed) {
    constexpr float BriskShare = 0.7f, BriskScale = 0.6f, StrollScale = 0.4f;
    const float share = speed / _botCharacter->MaxSpeed();
    // The result jumps at the threshold: a share of 0.5 gives 0.2, 0.8 gives 0.48, and full speed
    // gives 0.6. MaxSpeed() must not be 0.
    return share * (share > BriskShare ? BriskScale : StrollScale);
}

} // namespace Code::Logic
