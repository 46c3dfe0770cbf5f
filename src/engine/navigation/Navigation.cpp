/*
 * Owns the mesh of the attached surface and decides when it is built, swapped and walked on.
 * BeginFrame starts the first build and swaps in finished ones, and AfterUpdate moves the crowd.
 * Whoever asks for the mesh earlier gets it at once, as Mesh waits for the build.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"

namespace engine {

Navigation::Navigation(Engine& engine) : _engine(engine), _crowd(std::make_unique<Crowd>()) {}

Navigation::~Navigation() = default;

NavPath Navigation::CalculatePath(Vec3 from, Vec3 to, Clearance clearance) {
    const NavMesh* mesh = Mesh();
    return mesh ? mesh->FindPath(from, to, clearance) : NavPath();
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 position, Clearance clearance) {
    const NavMesh* mesh = Mesh();
    const auto spot = mesh ? mesh->Nearest(position, clearance) : std::nullopt;
    return spot ? std::optional(spot->position) : std::nullopt;
}

void Navigation::BeginFrame() {
    // Not when the surface is enabled: the colliders that come with it may wake after it.
    if (_surface && !_mesh && !IsRebuilding())
        Rebuild(_surface->Area(), _surface->Layers());
    // When repeatable, the swap falls on the due frame even if that means waiting, so it doesn't
    // depend on the worker's speed.
    if (IsRebuilding() && _engine.Time().FrameCount() >= _rebuildDueFrame && (_repeatable || _builder->IsReady()))
        FinishRebuild();
}

void Navigation::AfterUpdate() {
    const float deltaTime = _engine.Time().DeltaTime();
    if (_surface && _crowd->HasAgents() && deltaTime > 0)
        _crowd->Advance(*Mesh(), deltaTime);
}

void Navigation::Attach(NavSurface& surface) {
    _surface = surface;
    // Replacing the builder ends a running build. `_meshVersion` counts on, so agents notice the
    // new surface's mesh too.
    _builder = std::make_unique<NavMeshBuilder>();
    _mesh = nullptr;
}

void Navigation::Detach(NavSurface& surface) {
    if (_surface != &surface)
        return;
    _surface = nullptr;
    _builder = nullptr;
    _mesh = nullptr;
}

void Navigation::Rebuild(const Bounds& bounds, LayerMask layers) {
    // The builder holds one result at a time, so the earlier one is swapped in first.
    if (IsRebuilding())
        FinishRebuild();
    const Bounds area{glm::max(bounds.min, _surface->Area().min), glm::min(bounds.max, _surface->Area().max)};
    _builder->Start(_engine.Get<Physics>().CollidersIn(area, layers), area);
    _rebuildDueFrame = _engine.Time().FrameCount() + RebuildFrames;
}

bool Navigation::IsRebuilding() const {
    return _builder && _builder->IsBuilding();
}

void Navigation::FinishRebuild() {
    auto [tiles, firstMesh] = _builder->Take();
    // A builder's first result brings the mesh itself, so by the time loose tiles arrive there is
    // one to put them in.
    if (firstMesh)
        _mesh = std::move(firstMesh);
    else
        _mesh->Replace(tiles);
    // A new number makes each agent's next Locate enter the mesh again and plan its path anew.
    _mesh->SetVersion(++_meshVersion);
    _lastRebuiltTileCount = static_cast<int>(tiles.size());
}

NavMesh* Navigation::Mesh() {
    if (_surface && !_mesh) {
        if (!IsRebuilding())
            Rebuild(_surface->Area(), _surface->Layers());
        FinishRebuild();
    }
    return _mesh.get();
}

void InstallNavigation(Engine& engine) {
    engine.Add<Navigation>(engine);
    engine.GetRegistry().Add<NavSurface, NavAgent, NavObstacle>();
}

} // namespace engine
