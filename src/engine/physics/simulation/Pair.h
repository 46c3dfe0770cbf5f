#pragma once

#include "engine/physics/geometry/Form.h"

#include <array>
#include <list>
#include <memory>

class btPersistentManifold;
struct btDbvtNode;

namespace engine::physics {

class Shape;
struct Pair;

/// One form of a collider, and one leaf of the broadphase.
struct Piece {
    Shape* shape = nullptr;
    Form local;
    Form world;
    Bounds bounds;
    btDbvtNode* leaf = nullptr;
    std::vector<Pair*> pairs;
    /// Its leaf has changed since its pairs were found.
    bool refitted = false;
    /// It has sunk deep into something that will not give way.
    bool pressed = false;
    std::uint64_t searchMark = 0;
};

/// Two pieces that are near each other and have something to do with each other.
struct Pair {
    enum class Kind { Contact, Trigger, Wheel };

    Pair();
    ~Pair();

    Piece& Other(const Piece& piece) const { return *pieces[pieces[0] == &piece]; }
    /// Brings the manifold up to date, and tells whether it has any point.
    bool Collide();

    Kind kind = Kind::Contact;
    std::array<Piece*, 2> pieces{};
    /// Its places in the pieces' lists and in the broadphase's.
    std::array<int, 2> slots{};
    std::list<Pair>::iterator self;
    /// For a wheel: it stands on the other piece.
    bool touching = false;
    /// The step, or for a trigger the geometry version, at which it was last looked at.
    std::uint64_t seen = 0;
    std::unique_ptr<btPersistentManifold> manifold;
};

} // namespace engine::physics
