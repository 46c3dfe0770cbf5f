#pragma once

#include "engine/navigation/NavPath.h"
#include "engine/scene/Engine.h"

namespace engine {

class Crowd;
class NavMesh;
class NavMeshBuilder;
class NavSurface;

/// The one live navigation mesh, its rebuilds and the agents on it. Needs `Physics`.
class Navigation final : public System {
public:
    /// No rebuild ends sooner.
    static constexpr int RebuildFrames = 10;

    explicit Navigation(Engine& engine);
    ~Navigation() override;

    NavPath CalculatePath(Vec3 from, Vec3 to, Clearance clearance = Clearance::Walker);
    /// The nearest point of the mesh within a couple of metres.
    std::optional<Vec3> NearestPoint(Vec3 position, Clearance clearance = Clearance::Walker);

    /// Makes every rebuild end after exactly `RebuildFrames`, by waiting for it, so that a run can be repeated.
    void SetRepeatable(bool repeatable) { _repeatable = repeatable; }
    /// How many tiles the last finished rebuild had to make anew.
    int LastRebuiltTileCount() const { return _lastRebuiltTileCount; }

private:
    friend class NavAgent;
    friend class NavObstacle;
    friend class NavSurface;

    void BeginFrame() override;
    void AfterUpdate() override;

    void Attach(NavSurface& surface);
    void Detach(NavSurface& surface);
    void Rebuild(const Bounds& bounds, LayerMask layers);
    bool IsRebuilding() const;
    void FinishRebuild();
    /// Null without a surface. Waits for the surface's first build.
    NavMesh* Mesh();

    Engine& _engine;
    Ref<NavSurface> _surface;
    std::unique_ptr<NavMesh> _mesh;
    std::unique_ptr<NavMeshBuilder> _builder;
    std::unique_ptr<Crowd> _crowd;
    std::int64_t _rebuildDueFrame = 0;
    int _meshVersion = 0;
    int _lastRebuiltTileCount = 0;
    bool _repeatable = false;
};

void InstallNavigation(Engine& engine);

} // namespace engine
