#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace engine {
class Engine;
class Object;
} // namespace engine

namespace Code::Logic {

class Damagable;

/// A gunman's line of fire.
class IHittableTargetService {
public:
    virtual ~IHittableTargetService() = default;

    /// Whether the first thing along the ray is somebody that a shot may land on.
    virtual bool CanHitTarget(engine::Vec3 from, engine::Vec3 direction, float maxHitDistance) const = 0;
    /// The damage receiver of the first thing along the ray, whatever that is; else null.
    virtual Damagable* TryGetDamagableTarget(engine::Vec3 from, engine::Vec3 direction, float maxHitDistance) const = 0;
    /// Whatever the height.
    virtual bool LookingInTargetDirection(engine::Vec3 targetPos, const engine::Object& source) const = 0;
};

/// Scenery, furniture and vehicles all block the ray.
class HittableTargetService final : public IHittableTargetService {
public:
    HittableTargetService(engine::Engine& engine, engine::LayerMask targetHittableLayers)
        : _engine(engine), _hittableLayers(targetHittableLayers) {}

    bool CanHitTarget(engine::Vec3 from, engine::Vec3 direction, float maxHitDistance) const override;
    Damagable* TryGetDamagableTarget(engine::Vec3 from, engine::Vec3 direction, float maxHitDistance) const override;
    bool LookingInTargetDirection(engine::Vec3 targetPos, const engine::Object& source) const override;

private:
    engine::Object* FirstHit(const engine::Ray& ray, float maxHitDistance) const;

    engine::Engine& _engine;
    engine::LayerMask _hittableLayers;
};

/// Whether the point is less than so many degrees off the way that `source` faces, seen from above.
bool IsFacing(const engine::Object& source, engine::Vec3 point, float degrees);

} // namespace Code::Logic
