#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace Code::Logic {

/// Puts an effect away once its particles have stopped.
class FX final : public engine::Component {
public:
    /// Whether the object is then destroyed, or only deactivated to be played again.
    void Initialize(bool autoDestroy) { _destoyedOnFinish = autoDestroy; }

    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    engine::Ref<engine::ParticleSystem> _fx;
    bool _destoyedOnFinish = false;
};

} // namespace Code::Logic
