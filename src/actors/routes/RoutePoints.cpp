/*
 * Chooses the next node of a route at random, avoiding the one just left.
 */
#include "actors/routes/RoutePoints.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

template <class Point>
Point& RoutePoint<Point>::GetNextPointRandom(Point& previousPoint) const {
    std::vector<Point*> candidates;
    // Skips empty links, and compares names, so two points that share a name count as one.
    for (Point* point : _connectedPoints)
        if (point && point->GetObject().Name() != previousPoint.GetObject().Name())
            candidates.push_back(point);
    return candidates.empty() ? previousPoint : *Random().Pick(candidates);
}

template <class Point>
void RoutePoint<Point>::Describe(engine::Fields& fields) {
    fields("_connectedPoints", _connectedPoints);
}

// The template's bodies are in this source file, so each point type must be instantiated here for
// other files to link.
template class RoutePoint<WalkingPoint>;
template class RoutePoint<RoadPoint>;

void RoadPoint::Describe(engine::Fields& fields) {
    RoutePoint::Describe(fields);
    fields.Required("_lookingAtPoint", _lookingAtPoint);
}

} // namespace Code::Logic
