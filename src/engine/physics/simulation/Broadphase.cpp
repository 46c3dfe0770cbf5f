/*
 * Sorts pieces into one tree per group and keeps a pair for pieces whose leaves meet. Fit has to
 * come before FindPairs, which reads the leaf that Fit gave. A pair sits in the list of its kind
 * and also in a slot of both its pieces, so it can be dropped from either side without a search.
 */
#include "engine/physics/simulation/Broadphase.h"

#include "engine/physics/geometry/Contacts.h"
#include "engine/physics/simulation/World.h"

namespace engine::physics {

namespace {

/// The room around a piece in its leaf, by group.
constexpr std::array<float, 4> Slack{0.05f, 0.35f, 0.35f, 0.08f};
/// How far below its lowest point a terrain still brings things back up.
constexpr float TerrainDepth = 50;
/// How much a move wears a tree, where an insertion counts 1.
constexpr float WearOfMove = 0.02f;

} // namespace

bool Broadphase::Fit(Piece& piece, Vec3 lead) {
    if (piece.leaf) {
        const Bounds room = Grown(BoundsOfNode(*piece.leaf), -ContactRange);
        // The piece must keep ContactRange to spare on every side of its leaf, so that two pieces
        // within that range still have leaves that meet.
        if (Smallest(glm::min(piece.bounds.min - room.min, room.max - piece.bounds.max)) >= 0)
            return false;
    }
    Bounds room = Grown(piece.bounds, Slack[static_cast<int>(piece.shape->GetGroup())]);
    // The leaf spans both the start and the end of the lead, so a piece that moves as foretold
    // stays inside it.
    room.Include(Bounds{room.min + lead, room.max + lead});
    if (const auto* shell = std::get_if<Shell>(&piece.world); shell && shell->kind == Shell::Kind::Terrain)
        room.min.y -= TerrainDepth;

    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(room.min), ToBullet(room.max));
    Tree& tree = TreeOf(piece);
    // Fifty moves weigh as much as one insertion.
    tree.wear += piece.leaf ? WearOfMove : 1;
    if (piece.leaf)
        tree.nodes.update(piece.leaf, volume);
    else
        piece.leaf = tree.nodes.insert(volume, &piece);
    piece.refitted = true;
    return true;
}

void Broadphase::Remove(Piece& piece) {
    while (!piece.pairs.empty())
        RemovePair(*piece.pairs.back());
    if (piece.leaf)
        TreeOf(piece).nodes.remove(std::exchange(piece.leaf, nullptr));
}

void Broadphase::FindPairs(Piece& piece) {
    piece.refitted = false;
    // Marking the piece itself keeps it from being paired with itself.
    piece.searchMark = ++_searches;
    const Bounds room = BoundsOfNode(*piece.leaf);
    // Backwards, because RemovePair fills the freed slot with the last pair, which has been looked
    // at by then.
    for (std::size_t index = piece.pairs.size(); index-- > 0;) {
        Piece& other = piece.pairs[index]->Other(piece);
        other.searchMark = _searches;
        if (!Meet(room, BoundsOfNode(*other.leaf)))
            RemovePair(*piece.pairs[index]);
    }
    const auto pairUp = [&](Piece& other) {
        if (other.searchMark != _searches)
            if (const auto kind = piece.shape->PairingWith(*other.shape))
                AddPair(piece, other, *kind);
    };
    // Fixed and Steered pieces look only among Listening and Dynamic ones, so they never pair with
    // each other.
    Search(room, pairUp, piece.shape->GetGroup() >= Group::Listening ? Group::Fixed : Group::Listening);
}

// Bullet's incremental balancing orders nodes by address, which would make runs differ.
void Broadphase::Balance() {
    constexpr int LeastWear = 64;
    constexpr int LeavesJoinedDirectly = 4;
    for (Tree& tree : _trees) {
        // A tree of 1000 leaves is rebuilt once its wear passes 500, a small one once it passes
        // 64.
        if (tree.wear > glm::max(LeastWear, tree.nodes.m_leaves / 2)) {
            tree.nodes.optimizeTopDown(LeavesJoinedDirectly);
            tree.wear = 0;
        }
    }
}

Broadphase::Tree& Broadphase::TreeOf(const Piece& piece) {
    return _trees[static_cast<int>(piece.shape->GetGroup())];
}

void Broadphase::AddPair(Piece& first, Piece& second, Pair::Kind kind) {
    std::list<Pair>& list = ListOf(kind);
    Pair& pair = list.emplace_back();
    pair.self = std::prev(list.end());
    pair.kind = kind;
    pair.pieces = {&first, &second};
    for (int side = 0; side < 2; ++side) {
        pair.slots[side] = static_cast<int>(pair.pieces[side]->pairs.size());
        pair.pieces[side]->pairs.push_back(&pair);
    }
}

void Broadphase::RemovePair(Pair& pair) {
    for (int side = 0; side < 2; ++side) {
        Piece& piece = *pair.pieces[side];
        if (pair.touching && pair.kind != Pair::Kind::Trigger)
            piece.shape->WakeBody();
        Pair* last = piece.pairs.back();
        // The last pair takes over the freed slot and has to learn its new place, on whichever
        // side this piece is.
        last->slots[last->pieces[1] == &piece] = pair.slots[side];
        piece.pairs[pair.slots[side]] = last;
        piece.pairs.pop_back();
    }
    pair.pieces[0]->shape->GetWorld().GetTouches().Set(pair, false);
    ListOf(pair.kind).erase(pair.self);
}

} // namespace engine::physics
