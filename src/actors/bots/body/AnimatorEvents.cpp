/*
 * Translates the names that the animator reports from its clips into typed events. A name has to
 * match exactly, and others are ignored, so renaming a clip's event silences its listeners.
 */
#include "actors/bots/body/AnimatorEvents.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace Code::Logic {

void AnimatorEvents::Awake() {
    Keep(GetObject().Require<engine::Animator>().ClipEvent.Subscribe([this](std::string_view name) {
        if (name == "OnWaveAnimationFinished")
            WaveAnimationFinished.Raise();
        else if (name == "OnAttackAnimationHit")
            AttackAnimationHit.Raise();
        else if (name == "OnAttackAnimationFinished")
            AttackAnimationFinished.Raise();
    }));
}

} // namespace Code::Logic
