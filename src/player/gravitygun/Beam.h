#pragma once

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
} // namespace engine

namespace Code::Logic {

/// Keeps the pulses and ripples of a line the same size, however long it gets.
class Beam final : public engine::Component {
public:
    /// Hides the line and stops its effects.
    void DisablePrepare();

    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    engine::Ref<engine::LineRenderer> _laser;
    std::vector<engine::Ref<engine::ParticleSystem>> _effects;
    /// Repeats a metre.
    float _mainTextureLength = 1;
    float _noiseTextureLength = 1;
    /// The two texture scales.
    engine::Vec4 _length{1};
};

} // namespace Code::Logic
