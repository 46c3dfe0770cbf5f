#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace Code::Logic {

/// The damage of an explosion.
class IAreaDamageService {
public:
    virtual ~IAreaDamageService() = default;

    /// Without a shock wave nothing is damaged.
    virtual void AreaDamage(engine::Vec3 center, float radius, float damage, bool shockWave) = 0;
};

/// Deals the full damage once to every character and vehicle that reaches into the radius.
class AreaDamageService final : public IAreaDamageService {
public:
    static inline engine::Event<> KilledCharacter;

    explicit AreaDamageService(engine::Engine& engine) : _engine(engine) {}

    void AreaDamage(engine::Vec3 center, float radius, float damage, bool shockWave) override;

private:
    engine::Engine& _engine;
};

} // namespace Code::Logic
