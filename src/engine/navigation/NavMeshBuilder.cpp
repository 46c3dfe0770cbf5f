#include "engine/navigation/NavMeshBuilder.h"

#include "engine/navigation/TileBaker.h"
#include "engine/physics/Collider.h"

#include <atomic>
#include <thread>

namespace engine {

namespace {

using TileInputs = std::map<std::pair<int, int>, std::vector<Vec3>>;

glm::ivec2 TileAt(Vec3 point) {
    return glm::floor(Vec2(point.x, point.z) / NavMesh::TileSize);
}

TileInputs SortIntoTiles(const std::vector<Vec3>& triangles, const Bounds& area) {
    TileInputs tiles;
    const glm::ivec2 firstTile = TileAt(area.min);
    const glm::ivec2 lastTile = TileAt(area.max);
    for (auto corner = triangles.begin(); corner != triangles.end(); corner += 3) {
        const Bounds bounds{glm::min(corner[0], glm::min(corner[1], corner[2])) - TileMargin,
                            glm::max(corner[0], glm::max(corner[1], corner[2])) + TileMargin};
        const glm::ivec2 from = glm::max(TileAt(bounds.min), firstTile);
        const glm::ivec2 to = glm::min(TileAt(bounds.max), lastTile);
        for (int x = from.x; x <= to.x; ++x) {
            for (int z = from.y; z <= to.y; ++z) {
                std::vector<Vec3>& tile = tiles[{x, z}];
                tile.insert(tile.end(), corner, corner + 3);
            }
        }
    }
    return tiles;
}

std::uint64_t SignatureOf(const std::vector<Vec3>& triangles) {
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(triangles.data()), triangles.size() * sizeof(Vec3)});
}

/// Calls `work` with every index below `count`, from this thread and others, on all cores but the main thread's. A few
/// tiles get a thread each, since the slowest thread decides when a rebuild ends.
void ShareOut(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto take = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    const std::size_t cores = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min(count, cores - 1))
        others.emplace_back(take);
    take();
}

} // namespace

NavMeshBuilder::~NavMeshBuilder() {
    _stop.request_stop();
    if (IsBuilding())
        _result.wait();
}

void NavMeshBuilder::Start(const std::vector<Collider*>& colliders, const Bounds& area) {
    std::unordered_map<const Collider*, KnownCollider> present;
    std::vector<std::shared_ptr<Source>> sources;
    for (Collider* collider : colliders) {
        KnownCollider known = std::move(_known[collider]);
        if (!known.collider || known.geometryVersion != collider->GeometryVersion()) {
            known = {collider, collider->GeometryVersion(), std::make_shared<Source>()};
            collider->AppendTriangles(known.source->triangles);
        }
        sources.push_back(known.source);
        present.emplace(collider, std::move(known));
    }
    _known = std::move(present);
    _result = std::async(std::launch::async, &NavMeshBuilder::Build, this, std::move(sources), area);
}

bool NavMeshBuilder::IsReady() const {
    return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void NavMeshBuilder::Source::ShareAmongTiles(const Bounds& area) {
    if (sharedArea && sharedArea->min == area.min && sharedArea->max == area.max)
        return;
    sharedArea = area;
    shares.clear();
    for (auto& [tile, corners] : SortIntoTiles(triangles, area))
        shares.push_back({tile, SignatureOf(corners), std::move(corners)});
}

NavMeshBuilder::Result NavMeshBuilder::Build(const std::vector<std::shared_ptr<Source>>& sources, const Bounds& area) {
    struct Input {
        std::uint64_t signature = 0;
        std::vector<const Source::Share*> shares;
    };
    std::map<TileKey, Input> inputs;
    for (const auto& [key, signature] : _signatures)
        inputs[key];
    for (const auto& source : sources) {
        source->ShareAmongTiles(area);
        for (const Source::Share& share : source->shares) {
            Input& input = inputs[share.tile];
            input.signature = input.signature * 31 + share.signature;
            input.shares.push_back(&share);
        }
    }

    std::vector<TileKey> changed;
    for (const auto& [key, input] : inputs)
        if (std::exchange(_signatures[key], input.signature) != input.signature)
            changed.push_back(key);

    Result result{std::vector<NavTile>(changed.size())};
    ShareOut(changed.size(), [&](std::size_t index) {
        const TileKey key = changed[index];
        std::vector<Vec3> triangles;
        for (const Source::Share* share : inputs.at(key).shares)
            triangles.insert(triangles.end(), share->triangles.begin(), share->triangles.end());
        if (!_stop.stop_requested())
            result.tiles[index] = BakeTile({key.first, key.second}, triangles, area);
    });
    if (!std::exchange(_hasBuilt, true)) {
        result.firstMesh = std::make_unique<NavMesh>();
        result.firstMesh->Replace(result.tiles);
    }
    return result;
}

} // namespace engine
