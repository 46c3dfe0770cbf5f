#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/geometry/Distance.h"

namespace engine::physics {

/// Works out one move of a character capsule by sweeps: up, sideways, down.
class CapsuleWalk {
public:
    /// What the capsule can do and how it stands.
    struct Stance {
        float stepOffset = 0;
        /// The cosine of the steepest slope that holds it.
        float leastUpward = 0;
        bool grounded = false;
        float supportHeight = 0;
    };

    struct Outcome {
        Vec3 offset;
        CollisionFlags flags;
        float supportHeight = 0;
        std::vector<CharacterContact> contacts;
    };

    CapsuleWalk(Shape& shape, const Stance& stance);

    /// Comes first. How far the capsule had to go to get out of what it overlapped.
    Vec3 LeaveOverlaps();
    Outcome Move(Vec3 motion);

private:
    struct Obstacle {
        Primitive primitive;
        Shape* shape = nullptr;
    };
    struct Hit : Impact {
        Shape* shape = nullptr;
    };

    Vec3 RiseAboveTerrain();
    void GatherObstacles(const Bounds& region);
    std::optional<Hit> FirstHit(Vec3 offset, Vec3 direction, float distance) const;
    bool IsWalkable(Vec3 normal) const { return normal.y >= _stance.leastUpward; }
    bool Supports(const Hit& hit) const;
    float FootHeight(const Outcome& outcome) const;
    void Touch(Outcome& outcome, const Hit& hit, Vec3 direction) const;

    void Rise(Outcome& outcome, float height) const;
    void Advance(Outcome& outcome, Vec3 motion) const;
    void Descend(Outcome& outcome, float depth, bool keepToGround) const;
    std::optional<Outcome> StepUp(Vec3 motion, float fall) const;

    Shape& _shape;
    Stance _stance;
    Round _capsule;
    std::vector<Obstacle> _obstacles;
};

} // namespace engine::physics
