#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

/// Beside an animator: turns the key frames of its clips into events.
class AnimatorEvents final : public engine::Component {
public:
    engine::Event<> WaveAnimationFinished;
    engine::Event<> AttackAnimationHit;
    engine::Event<> AttackAnimationFinished;

private:
    void Awake() override;
};

} // namespace Code::Logic
