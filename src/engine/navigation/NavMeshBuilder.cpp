/*
 * Turns colliders into mesh tiles in the background and bakes only the tiles whose input differs
 * from last time. Start runs on the caller's thread, copies the triangles of new or changed
 * colliders and launches Build. Build sorts triangles into tiles, compares a signature for each
 * tile with the stored one and bakes those that differ on several threads. Signatures, the built
 * area and the sources carry over between builds without a lock, so a result has to be taken
 * before the next Start.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/navigation/TileBaker.h"
#include "engine/physics/Collider.h"

#include <atomic>
#include <thread>

namespace engine {

namespace {

using TileKey = std::pair<int, int>;

// Rounds down and not towards zero, so that x = -3 falls in tile -1 and x = 20 in tile 1. The
// second component counts along z.
glm::ivec2 TileAt(Vec3 point) {
    return glm::floor(Vec2(point.x, point.z) / NavMesh::TileSize);
}

/// The triangles that reach into each tile, margin included, by their place in `triangles`.
std::map<TileKey, std::vector<std::uint32_t>> SortIntoTiles(const std::vector<Vec3>& triangles, const Bounds& area) {
    std::map<TileKey, std::vector<std::uint32_t>> tiles;
    const glm::ivec2 firstTile = TileAt(area.min);
    const glm::ivec2 lastTile = TileAt(area.max);
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const Vec3* corner = &triangles[first];
        const Bounds bounds{glm::min(corner[0], glm::min(corner[1], corner[2])) - TileMargin,
                            glm::max(corner[0], glm::max(corner[1], corner[2])) + TileMargin};
        // Cut to the area's tiles; for a triangle wholly outside them `from` passes `to` and the
        // loops don't run.
        const glm::ivec2 from = glm::max(TileAt(bounds.min), firstTile);
        const glm::ivec2 to = glm::min(TileAt(bounds.max), lastTile);
        for (int x = from.x; x <= to.x; ++x)
            for (int z = from.y; z <= to.y; ++z)
                tiles[{x, z}].push_back(static_cast<std::uint32_t>(first / 3));
    }
    return tiles;
}

/// Appends the corners of the triangles at those places among `triangles`.
void AppendTriangles(const std::vector<Vec3>& triangles, const std::vector<std::uint32_t>& places,
                     std::vector<Vec3>& to) {
    for (const std::uint32_t place : places)
        to.insert(to.end(), &triangles[3 * place], &triangles[3 * place] + 3);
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
    // The core count may be reported as 0 when it is unknown; at least 2 keeps `cores - 1` from
    // wrapping round.
    const std::size_t cores = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::jthread> others;
    // This thread takes a share too: with 8 cores, 3 tiles start two more threads and 100 tiles
    // start six. They are joined when `others` goes, before the counter and `take` that they use.
    while (others.size() + 1 < std::min(count, cores - 1))
        others.emplace_back(take);
    take();
}

} // namespace

NavMeshBuilder::~NavMeshBuilder() {
    // Tiles not yet begun are skipped, but the worker still uses this object's members, so its end
    // has to be awaited.
    _stop.request_stop();
    if (IsBuilding())
        _result.wait();
}

void NavMeshBuilder::Start(const std::vector<Collider*>& colliders, const Bounds& area) {
    // Colliders are known from one build to the next in place, so that an unchanged scene costs no allocation.
    const std::uint64_t build = ++_builds;
    Job job;
    job.sources.reserve(colliders.size());
    for (Collider* collider : colliders) {
        KnownCollider& known = _known[collider];
        if (!known.collider || known.geometryVersion != collider->GeometryVersion()) {
            // The old source counts as changed along with the new one: a box that moves from one
            // tile to another alters both.
            if (known.source)
                job.changed.push_back(std::move(known.source));
            known = {collider, collider->GeometryVersion(), std::make_shared<Source>()};
            collider->AppendTriangles(known.source->triangles);
            job.changed.push_back(known.source);
        }
        known.build = build;
        job.sources.push_back(known.source);
    }
    // Whatever this build didn't stamp is no longer among the colliders; its last triangles tell
    // which tiles must be redone without it.
    std::erase_if(_known, [&](auto& entry) {
        if (entry.second.build == build)
            return false;
        job.changed.push_back(std::move(entry.second.source));
        return true;
    });
    // The explicit policy matters: a deferred task would never report ready to IsReady. The job
    // and the area are stored with the task, so the caller's own may go.
    _result = std::async(std::launch::async, &NavMeshBuilder::Build, this, std::move(job), area);
}

// Ask only while IsBuilding holds, since waiting on an empty future is undefined.
bool NavMeshBuilder::IsReady() const {
    return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void NavMeshBuilder::Source::ShareAmongTiles(const Bounds& area) {
    if (sharedArea == area)
        return;
    sharedArea = area;
    shares.clear();
    std::vector<Vec3> corners;
    // The map hands out tiles in ascending order, which the binary search in ShareOf relies on.
    for (auto& [tile, indices] : SortIntoTiles(triangles, area)) {
        corners.clear();
        AppendTriangles(triangles, indices, corners);
        shares.push_back({tile, SignatureOf(corners), std::move(indices)});
    }
}

const NavMeshBuilder::Source::Share* NavMeshBuilder::Source::ShareOf(TileKey tile) const {
    const auto share = std::ranges::lower_bound(shares, tile, {}, &Share::tile);
    return share != shares.end() && share->tile == tile ? &*share : nullptr;
}

NavMeshBuilder::Result NavMeshBuilder::Build(const Job& job, const Bounds& area) {
    struct Part {
        const Source* source;
        const Source::Share* share;
    };
    // Only the tiles that a changed source reaches, now or before, can have changed; a new area changes them all.
    std::map<TileKey, std::vector<Part>> inputs;
    if (_builtArea != area) {
        // Names tiles of the last area even if nothing reaches them now, so that they come out
        // empty and not stale.
        for (const auto& [key, signature] : _signatures)
            inputs[key];
        for (const auto& source : job.sources) {
            source->ShareAmongTiles(area);
            for (const Source::Share& share : source->shares)
                inputs[share.tile].push_back({source.get(), &share});
        }
    } else {
        for (const auto& source : job.changed) {
            source->ShareAmongTiles(area);
            for (const Source::Share& share : source->shares)
                inputs[share.tile];
        }
        // A tile is baked whole, so it needs the shares of unchanged sources too; those were
        // sorted for this same area by an earlier build.
        for (auto& [key, parts] : inputs)
            for (const auto& source : job.sources)
                if (const Source::Share* share = source->ShareOf(key))
                    parts.push_back({source.get(), share});
    }
    _builtArea = area;

    std::vector<const std::pair<const TileKey, std::vector<Part>>*> changed;
    for (const auto& input : inputs) {
        std::uint64_t signature = 0;
        for (const Part& part : input.second)
            signature = signature * 31 + part.share->signature;
        // The order of the parts counts, as each step multiplies by 31. A tile without parts has
        // signature 0, the same as one never seen, so empty ground isn't baked until something has
        // stood there.
        if (std::exchange(_signatures[input.first], signature) != signature)
            changed.push_back(&input);
    }

    Result result{std::vector<NavTile>(changed.size())};
    // Each call writes only its own slot in the result, so the threads need no lock.
    ShareOut(changed.size(), [&](std::size_t index) {
        const auto& [key, parts] = *changed[index];
        std::vector<Vec3> triangles;
        for (const auto& [source, share] : parts)
            AppendTriangles(source->triangles, share->triangles, triangles);
        if (!_stop.stop_requested())
            result.tiles[index] = BakeTile({key.first, key.second}, triangles, area);
    });
    // Replace takes the data but leaves the list at its full length, so the caller can still count
    // the tiles.
    if (_builds == 1) {
        result.firstMesh = std::make_unique<NavMesh>();
        result.firstMesh->Replace(result.tiles);
    }
    return result;
}

} // namespace engine
