#pragma once

#include "engine/core/Ref.h"
#include "engine/navigation/NavMesh.h"

#include <future>
#include <map>
#include <stop_token>
#include <unordered_map>

namespace engine {

class Collider;

/// Makes tiles off the main thread, and only those whose colliders have changed since the last build.
class NavMeshBuilder {
public:
    /// Gives up a build that is running.
    ~NavMeshBuilder();

    /// Copies what it needs of the colliders before it returns. The last build must have been taken.
    void Start(const std::vector<Collider*>& colliders, const Bounds& area);
    bool IsBuilding() const { return _result.valid(); }
    bool IsReady() const;
    /// The tiles that have changed. Waits for them if need be.
    std::vector<NavTile> Take() { return _result.get(); }

private:
    /// One collider's triangles as they were at one time.
    using Source = std::vector<Vec3>;

    struct KnownCollider {
        Ref<Collider> collider;
        std::uint64_t geometryVersion = 0;
        std::shared_ptr<const Source> source;
    };

    using TileKey = std::pair<int, int>;

    std::vector<NavTile> Build(const std::vector<std::shared_ptr<const Source>>& sources, const Bounds& area);

    std::unordered_map<const Collider*, KnownCollider> _known;
    /// What each tile was last built from. Belongs to the worker while a build runs.
    std::map<TileKey, std::uint64_t> _signatures;
    std::stop_source _stop;
    std::future<std::vector<NavTile>> _result;
};

} // namespace engine
