/*
 * Steers agents around each other and around obstacles, using flat outlines filed in a grid of
 * squares. `Advance` first refiles obstacles noted as moved, then rebuilds the agent grid from
 * scratch, and only then lets the agents advance. `SteerClear` and `Separation` read both grids
 * through `ForEachNeighbour`, so they rely on that order. Agents and obstacles are held by plain
 * pointer and must be removed before they are destroyed.
 */
#include "engine/navigation/Crowd.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

constexpr float CellSize = 4;
constexpr float LookAhead = 2.5f;
constexpr float PassingGap = 0.1f;
constexpr float AgentHeight = 1.8f;
/// Anything lower is stepped over.
constexpr float StepHeight = 0.15f;
/// With no opening within this many degrees an agent pushes straight on.
constexpr float WidestDetour = 110;
/// Slower than a walk, so that nobody can be held for good.
constexpr float SeparationSpeed = 1;

int CellOf(float coordinate) {
    // The clamp keeps the conversion to int in range. Rounding down keeps cells equal in size
    // across zero: -1 falls in cell -1, not 0.
    return static_cast<int>(std::floor(glm::clamp(coordinate, -1e6f, 1e6f) / CellSize));
}

std::int64_t CellKey(int x, int z) {
    // The cell numbers are far smaller than 2^32, so no two cells share a key, even with a
    // negative z.
    return x * (std::int64_t{1} << 32) + z;
}

/// Directions that are blocked, in degrees to the right of the wanted one.
struct Arc {
    // Left is the smaller number: an arc from 30 degrees left to 10 right is -30 to 10.
    float left = 0, right = 0;
};

/// The least turn that leaves every arc; to the right when it is much the same, so that two who meet pass.
float LeastTurn(std::vector<Arc>& arcs) {
    constexpr float RightBias = 5;
    // Sorting by left edge lets one pass join overlapping arcs. Joined groups do not overlap, so
    // at most one holds straight ahead, and its two edges are the only candidates.
    std::ranges::sort(arcs, {}, &Arc::left);
    for (auto arc = arcs.begin(); arc != arcs.end();) {
        Arc joined = *arc;
        for (++arc; arc != arcs.end() && arc->left <= joined.right; ++arc)
            joined.right = glm::max(joined.right, arc->right);
        if (joined.left < 0 && joined.right > 0) {
            // -30 to 33 turns right, as 33 - 5 is less than 30; -30 to 40 turns left, by 30.
            const float turn = joined.right - RightBias < -joined.left ? joined.right : joined.left;
            return glm::abs(turn) <= WidestDetour ? turn : 0;
        }
    }
    // Nothing blocks straight ahead, so no turn is needed.
    return 0;
}

} // namespace

Vec3 Crowd::Outline::NearestTo(Vec3 point) const {
    const Vec3 line = to - from;
    // An outline without length, as every agent has, would divide by zero.
    return line == Vec3(0) ? from : Lerp(from, to, glm::dot(point - from, line) / SquaredLength(line));
}

template <class Visit>
void Crowd::Grid::ForEachCell(const Outline& outline, Visit visit) {
    // The outline is filed beyond its own edge, so that a lookup in the single cell under an agent
    // also finds things in the cells around it.
    const Vec3 min = glm::min(outline.from, outline.to) - (outline.radius + LookAhead);
    const Vec3 max = glm::max(outline.from, outline.to) + (outline.radius + LookAhead);
    for (int x = CellOf(min.x); x <= CellOf(max.x); ++x)
        for (int z = CellOf(min.z); z <= CellOf(max.z); ++z)
            visit(CellKey(x, z));
}

void Crowd::Grid::Insert(const Outline& outline) {
    ForEachCell(outline, [&](std::int64_t key) { _cells[key].push_back(outline); });
}

void Crowd::Grid::Erase(const Outline& outline) {
    // Visits the same cells as `Insert` only if given the outline as it was filed, which is why
    // `Obstacle` keeps a copy.
    ForEachCell(outline, [&](std::int64_t key) {
        std::erase_if(_cells[key], [&](const Outline& filed) { return filed.owner == outline.owner; });
        if (_cells[key].empty())
            _cells.erase(key);
    });
}

const std::vector<Crowd::Outline>& Crowd::Grid::At(Vec3 point) const {
    const auto cell = _cells.find(CellKey(CellOf(point.x), CellOf(point.z)));
    return cell == _cells.end() ? _none : cell->second;
}

void Crowd::NoteMoved(NavObstacle& obstacle) {
    // The flag keeps an obstacle from being queued twice. A first call also creates its record,
    // which `Remove` needs, since `at` throws without one.
    if (!std::exchange(_obstacles[&obstacle].moved, true))
        _movedObstacles.push_back(&obstacle);
}

void Crowd::Remove(NavObstacle& obstacle) {
    const Obstacle& known = _obstacles.at(&obstacle);
    if (known.filed)
        _obstacleGrid.Erase(*known.filed);
    if (known.moved)
        std::erase(_movedObstacles, &obstacle);
    // Comes last, because `known` refers into this map.
    _obstacles.erase(&obstacle);
}

void Crowd::Advance(NavMesh& mesh, float deltaTime) {
    RefileMovedObstacles();
    // Every agent is filed before any advances, so all of them see each other as they stood at the
    // start of the step, whatever their order in the list. Agents that cannot be located are not
    // filed.
    _agentGrid.Clear();
    for (NavAgent* agent : _agents) {
        if (!agent->Locate(mesh))
            continue;
        const Vec3 at = *agent->_position;
        _agentGrid.Insert(
            {agent, Horizontal(at), Horizontal(at), agent->_radius, at.y, at.y + AgentHeight, agent->_velocity});
    }
    for (NavAgent* agent : _agents)
        if (agent->_onMesh)
            agent->Advance(mesh, *this, deltaTime);
}

void Crowd::RefileMovedObstacles() {
    for (const NavObstacle* obstacle : std::exchange(_movedObstacles, {})) {
        const Pose& pose = obstacle->GetObject().WorldPose();
        const Bounds bounds = Bounds::Around(obstacle->_center, obstacle->_size).Transformed(pose);

        // The box's axis that is longest from above gives the line, the next longest its thickness.
        const glm::mat3 axes = glm::mat3_cast(pose.rotation);
        const Vec3 half = obstacle->_size * pose.scale * 0.5f;
        // The half axes flattened to the ground; an upright box has one of no length, which sorts
        // last.
        std::array arms{Horizontal(axes[0] * half.x), Horizontal(axes[1] * half.y), Horizontal(axes[2] * half.z)};
        std::ranges::sort(arms, std::greater(), SquaredLength);
        const float radius = glm::length(arms[1]);
        // For half lengths 2 and 0.5 the radius is 0.5 and the line reaches 1.75, so the round
        // ends stick out 0.25 past the box to cover more of its corners.
        const Vec3 reach = arms[0] - Normalized(arms[0]) * (radius / 2);
        const Vec3 center = Horizontal(bounds.Center());

        Obstacle& known = _obstacles[obstacle];
        // Must happen before `known` is overwritten, or the old outline would stay in its cells.
        if (known.filed)
            _obstacleGrid.Erase(*known.filed);
        // Also resets `moved` to false, so the next `NoteMoved` queues the obstacle again.
        known = {Outline{obstacle, center - reach, center + reach, radius, bounds.min.y, bounds.max.y}};
        _obstacleGrid.Insert(*known.filed);
    }
}

template <class Visit>
void Crowd::ForEachNeighbour(const NavAgent& agent, Visit visit) const {
    const Vec3 at = *agent._position;
    for (const Grid* grid : {&_agentGrid, &_obstacleGrid})
        for (const Outline& other : grid->At(at))
            if (other.owner != &agent && other.top > at.y + StepHeight && other.bottom < at.y + AgentHeight)
                visit(other, other.NearestTo(Horizontal(at)) - Horizontal(at));
}

Vec3 Crowd::SteerClear(const NavAgent& agent, Vec3 wanted, float range) const {
    const Vec3 at = Horizontal(*agent._position);
    const auto bearing = [&](Vec3 offset) { return SignedAngle(wanted, offset, axis::Up); };
    std::vector<Arc> arcs;
    ForEachNeighbour(agent, [&](const Outline& other, Vec3 offset) {
        const float clearance = other.radius + agent._radius + PassingGap;
        // What stands still always counts. Something moving counts only if the agent would gain on
        // it: following at 2 behind another doing 3 needs no detour.
        const bool closing = other.velocity == Vec3(0) || glm::dot(wanted - other.velocity, offset) > 0;
        if (!closing || glm::length(offset) - clearance > glm::min(range, LookAhead))
            return;
        const float middle = bearing(offset);
        Arc& arc = arcs.emplace_back(middle, middle);
        for (const Vec3& point : {offset, other.from - at, other.to - at}) {
            // Measured from `middle` to avoid the jump at 180 degrees: with the middle at 170, a
            // point at -170 counts as 190, which keeps the arc in one piece.
            const float center = middle + DeltaAngle(middle, bearing(point));
            // Half the angle that a circle of this clearance fills: clearance 1 at distance 2
            // gives 30 degrees. The cap gives 90 when the agent is already inside it.
            const float half = glm::degrees(std::asin(glm::min(1.0f, clearance / glm::length(point))));
            arc = {glm::min(arc.left, center - half), glm::max(arc.right, center + half)};
            // A round outline is covered by its first point; a line needs both ends as well.
            if (other.from == other.to)
                break;
        }
    });
    return Euler(0, LeastTurn(arcs), 0) * wanted;
}

Vec3 Crowd::Separation(const NavAgent& agent) const {
    constexpr float Firmness = 8;
    constexpr float Slack = 0.02f;
    Vec3 push;
    ForEachNeighbour(agent, [&](const Outline& other, Vec3 offset) {
        const float overlap = other.radius + agent._radius - glm::length(offset);
        // Touching by up to this much is left alone, so that agents standing side by side are not
        // pushed all the time.
        if (overlap <= Slack)
            return;
        // Two on the very same spot part in directions of their own.
        const Vec3 away =
            offset == Vec3(0) ? Euler(0, agent.GetObject().Id() * 137.5f, 0) * axis::Forward : -Normalized(offset);
        push += away * overlap * Firmness;
    });
    // Limits the summed push: an overlap of 0.1 gives 0.8, but 0.2 would give 1.6 and is cut to 1.
    return MoveTowards(Vec3(0), push, SeparationSpeed);
}

} // namespace engine
