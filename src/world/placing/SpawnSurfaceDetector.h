#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>

namespace engine {
class BoxCollider;
class Engine;
} // namespace engine

namespace Code::Logic {

/// Finds where a ghost stands for the point that the player aims at, and whether it fits there.
class ISpawnSurfaceDetector {
public:
    virtual ~ISpawnSurfaceDetector() = default;

    /// Sets `position` either way; far below the map when the player aims at no surface.
    virtual bool HasAvailableSpaceAtPosition(engine::Vec3& position) const = 0;
    /// The ghost's footprint.
    virtual void SetCollider(engine::BoxCollider& box) = 0;
};

/// Aims through the middle of the screen, at the ground and at buildings.
class SpawnSurfaceDetector final : public ISpawnSurfaceDetector {
public:
    static constexpr float MaxSpawningRange = 150;

    explicit SpawnSurfaceDetector(engine::Engine& engine) : _engine(engine) {}

    bool HasAvailableSpaceAtPosition(engine::Vec3& position) const override;
    void SetCollider(engine::BoxCollider& box) override;

private:
    float ProbeHeightAt(engine::Vec3 point) const;
    std::optional<float> SurfaceHeightBelow(engine::Vec3 point, float range) const;

    engine::Engine& _engine;
    engine::Ref<engine::BoxCollider> _box;
};

} // namespace Code::Logic
