#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/Pair.h"

#include <map>

namespace engine::physics {

/// Turns the touching of pieces into calls about whole colliders, made when the simulation is out of the way.
class Touches {
public:
    void Set(Pair& pair, bool touching);
    void Report();

private:
    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger = false;
        int pairCount = 0;
        bool reported = false;
        /// Of a collision, as the first collider sees it.
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
    };
    /// The two shapes' serial numbers, and whether it is a trigger overlap.
    using Key = std::tuple<int, int, bool>;

    static void Tell(const Touch& touch, Collider& own, Collider& other);

    std::map<Key, Touch> _touches;
    std::vector<Key> _changed;
};

} // namespace engine::physics
