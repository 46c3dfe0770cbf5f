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
        /// The triangles that reach into one tile, by their place among the source's.
        struct Share {
            TileKey tile;
            std::uint64_t signature = 0;
            std::vector<std::uint32_t> triangles;
        };

        void ShareAmongTiles(const Bounds& area);
        const Share* ShareOf(TileKey tile) const;

        std::vector<Vec3> triangles;
        std::optional<Bounds> sharedArea;
        /// In the order of their tiles.
        std::vector<Share> shares;
    };

    struct KnownCollider {
        Ref<Collider> collider;
        std::uint64_t geometryVersion = 0;
        std::shared_ptr<Source> source;
        /// The last build that found it.
        std::uint64_t build = 0;
    };

    /// What one build is given.
    struct Job {
        /// Every source, in the order of their colliders.
        std::vector<std::shared_ptr<Source>> sources;
        /// Those that came, went or changed since the last build, as they are now or as they were.
        std::vector<std::shared_ptr<Source>> changed;
    };

    Result Build(const Job& job, const Bounds& area);

    std::unordered_map<const Collider*, KnownCollider> _known;
    /// What each tile was last built from. Belongs to the worker while a build runs.
    std::map<TileKey, std::uint64_t> _signatures;
    /// The area of the last build. Belongs to the worker while a build runs.
    std::optional<Bounds> _builtArea;
    std::uint64_t _builds = 0;
    std::stop_source _stop;
    std::future<Result> _result;
};

} // namespace engine
