/*
 * Puts an interface between the factories and the scene, so that they can make objects without
 * depending on the scene itself. The overloads differ in how the new object is placed: by
 * position, by position and rotation, by the template alone, or under a parent. All return a
 * reference, so callers have no null to check.
 */
#pragma once

#include "engine/scene/Content.h"

namespace engine {
class Scene;
}

namespace Code::Infrastructure {

/// Makes objects from templates.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    virtual engine::Object& Instantiate(const engine::Template& path, engine::Vec3 at) = 0;
    virtual engine::Object& Instantiate(const engine::Template& path, engine::Vec3 at, engine::Quat rotation) = 0;
    /// With the template's own pose.
    virtual engine::Object& Instantiate(const engine::Template& path) = 0;
    virtual engine::Object& Instantiate(const engine::Template& path, engine::Object& parent) = 0;
};

/// Makes them in the running scene.
class AssetProvider final : public IAssetProvider {
public:
    explicit AssetProvider(engine::Scene& scene) : _scene(scene) {}

    engine::Object& Instantiate(const engine::Template& path, engine::Vec3 at) override;
    engine::Object& Instantiate(const engine::Template& path, engine::Vec3 at, engine::Quat rotation) override;
    engine::Object& Instantiate(const engine::Template& path) override;
    engine::Object& Instantiate(const engine::Template& path, engine::Object& parent) override;

private:
    // Not owned: the scene has to outlive the provider.
    engine::Scene& _scene;
};

} // namespace Code::Infrastructure
