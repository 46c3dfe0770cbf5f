#pragma once

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/simulation/Pair.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine::physics {

/// Each has a tree of its own, so that what moves never searches among things that it cannot affect.
enum class Group { Fixed, Steered, Listening, Dynamic };

/// Finds pieces by place, for queries and simulation alike, and keeps the pairs of those that are near each other.
/// Leaves are larger than their pieces, so that small moves cost nothing.
class Broadphase {
public:
    /// Gives a piece that is new, or has left its leaf, a leaf with room for `lead`. False when there was no need.
    bool Fit(Piece& piece, Vec3 lead);
    void Remove(Piece& piece);
    /// Drops and adds the pairs of a refitted piece.
    void FindPairs(Piece& piece);
    /// Rebuilds the trees that many changes may have left lopsided.
    void Balance();

    std::list<Pair>& TriggerPairs() { return _triggerPairs; }

    template <class Visit>
    void Search(const Bounds& box, Visit visit, Group first = Group::Fixed, Group last = Group::Dynamic) const {
        for (int group = static_cast<int>(first); group <= static_cast<int>(last); ++group)
            Walk(
                _trees[group].nodes.m_root, [&](const Bounds& node) { return Meet(node, box); }, visit);
    }

    /// Visits what a sphere may meet along a ray. `visit` may shorten `maxDistance`.
    template <class Visit>
    void Trace(const Ray& ray, float radius, const float& maxDistance, Visit visit) const {
        constexpr float Tiny = 1e-20f;
        const Vec3 pace = 1.0f / glm::mix(ray.direction, Vec3(Tiny), glm::equal(ray.direction, Vec3(0)));
        const auto crosses = [&](const Bounds& node) {
            const Vec3 low = (node.min - radius - ray.origin) * pace;
            const Vec3 high = (node.max + radius - ray.origin) * pace;
            return glm::max(Largest(glm::min(low, high)), 0.0f) <= glm::min(Smallest(glm::max(low, high)), maxDistance);
        };
        for (const Tree& tree : _trees)
            Walk(tree.nodes.m_root, crosses, visit);
    }

private:
    static constexpr int GroupCount = 4;

    struct Tree {
        btDbvt nodes;
        float wear = 0;
    };

    static Bounds BoundsOfNode(const btDbvtNode& node) {
        return {FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())};
    }
    static bool Meet(const Bounds& one, const Bounds& other) {
        return Smallest(glm::min(one.max, other.max) - glm::max(one.min, other.min)) >= 0;
    }

    template <class Test, class Visit>
    static void Walk(const btDbvtNode* node, const Test& test, Visit& visit) {
        for (; node && test(BoundsOfNode(*node)); node = node->childs[1]) {
            if (node->isleaf())
                return visit(*static_cast<Piece*>(node->data));
            Walk(node->childs[0], test, visit);
        }
    }

    Tree& TreeOf(const Piece& piece);
    std::list<Pair>& ListOf(Pair::Kind kind) { return kind == Pair::Kind::Trigger ? _triggerPairs : _solidPairs; }
    void AddPair(Piece& first, Piece& second, Pair::Kind kind);
    void RemovePair(Pair& pair);

    std::array<Tree, GroupCount> _trees;
    std::list<Pair> _solidPairs;
    std::list<Pair> _triggerPairs;
    std::uint64_t _searches = 0;
};

} // namespace engine::physics
