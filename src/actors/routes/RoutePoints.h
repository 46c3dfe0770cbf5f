#pragma once

#include "engine/scene/Object.h"

namespace Code::Logic {

/// A node of a graph that bots travel, which lists the ways on from it. Nodes are told apart by their objects' names.
template <class Point>
class RoutePoint : public engine::Component {
public:
    engine::Vec3 Position() const { return GetObject().Position(); }
    const std::vector<engine::Ref<Point>>& ConnectedPoints() const { return _connectedPoints; }
    /// Any way on but the one back; at a dead end, the one back.
    Point& GetNextPointRandom(Point& previousPoint) const;

    void Describe(engine::Fields& fields) override;

private:
    std::vector<engine::Ref<Point>> _connectedPoints;
};

/// A place on the pavements.
class WalkingPoint final : public RoutePoint<WalkingPoint> {};

/// A place on a road's centre line.
class RoadPoint final : public RoutePoint<RoadPoint> {
public:
    /// Where a car that starts here drives first.
    RoadPoint& LookingAtPoint() const { return *_lookingAtPoint; }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<RoadPoint> _lookingAtPoint;
};

/// A map's points that no bot has been placed on yet. The installer owns the list; the population takes points out of
/// it, and the route services see that.
template <class Point>
using SharedPoints = std::shared_ptr<std::vector<engine::Ref<Point>>>;

} // namespace Code::Logic
