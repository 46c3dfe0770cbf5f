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
    struct Result {
        /// Those that have changed.
        std::vector<NavTile> tiles;
        /// From the first build only: its tiles joined up, which is too much work for a frame.
        std::unique_ptr<NavMesh> firstMesh;
    };

    /// Gives up a build that is running.
    ~NavMeshBuilder();

    /// Copies what it needs of the colliders before it returns. The last build must have been taken.
    void Start(const std::vector<Collider*>& colliders, const Bounds& area);
    bool IsBuilding() const { return _result.valid(); }
    bool IsReady() const;
    /// Waits if need be.
    Result Take() { return _result.get(); }

private:
    using TileKey = std::pair<int, int>;

    /// One collider's triangles as they were at one time. Once filled, it is touched by the worker alone.
    struct Source {
        struct Share {
            TileKey tile;
            std::uint64_t signature = 0;
            std::vector<Vec3> triangles;
        };

        void ShareAmongTiles(const Bounds& area);

        std::vector<Vec3> triangles;
        std::optional<Bounds> sharedArea;
        std::vector<Share> shares;
    };

    struct KnownCollider {
        Ref<Collider> collider;
        std::uint64_t geometryVersion = 0;
        std::shared_ptr<Source> source;
    };

    Result Build(const std::vector<std::shared_ptr<Source>>& sources, const Bounds& area);

    std::unordered_map<const Collider*, KnownCollider> _known;
    /// What each tile was last built from. Belongs to the worker while a build runs.
    std::map<TileKey, std::uint64_t> _signatures;
    bool _hasBuilt = false;
    std::stop_source _stop;
    std::future<Result> _result;
};

} // namespace engine
