#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class NavAgent;
class NavMesh;
class NavObstacle;

/// Every agent and obstacle that is switched on, and how agents keep out of their way.
class Crowd {
public:
    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(_agents, &agent); }
    void NoteMoved(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);

    bool HasAgents() const { return !_agents.empty(); }
    void Advance(NavMesh& mesh, float deltaTime);

    /// The wanted velocity, turned by the least angle that passes all that lies within `range`.
    Vec3 SteerClear(const NavAgent& agent, Vec3 wanted, float range) const;
    /// The velocity that eases an agent out of what it overlaps.
    Vec3 Separation(const NavAgent& agent) const;

private:
    /// Seen from above, a line with a thickness.
    struct Outline {
        const void* owner = nullptr;
        Vec3 from, to;
        float radius = 0;
        float bottom = 0, top = 0;
        Vec3 velocity;

        Vec3 NearestTo(Vec3 point) const;
    };

    /// Outlines filed under every square that they can matter in.
    class Grid {
    public:
        void Insert(const Outline& outline);
        void Erase(const Outline& outline);
        void Clear() { _cells.clear(); }
        const std::vector<Outline>& At(Vec3 point) const;

    private:
        template <class Visit>
        void ForEachCell(const Outline& outline, Visit visit);

        std::unordered_map<std::int64_t, std::vector<Outline>> _cells;
        std::vector<Outline> _none;
    };

    struct Obstacle {
        std::optional<Outline> filed;
        bool moved = false;
    };

    void RefileMovedObstacles();
    template <class Visit>
    void ForEachNeighbour(const NavAgent& agent, Visit visit) const;

    std::vector<NavAgent*> _agents;
    std::unordered_map<const NavObstacle*, Obstacle> _obstacles;
    std::vector<NavObstacle*> _movedObstacles;
    Grid _agentGrid;
    Grid _obstacleGrid;
};

} // namespace engine
