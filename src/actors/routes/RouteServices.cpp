/*
 * Finds the walking points nearest to a position by sorting a fresh copy of the shared list on
 * each call, so points taken out of that list are no longer found.
 */
#include "actors/routes/RouteServices.h"

namespace Code::Logic {

WalkingPoint* WalkingStreetsService::GetClosestPoint(engine::Vec3 position) const {
    const std::vector<WalkingPoint*> nearest = Nearest(position, 1);
    return nearest.empty() ? nullptr : nearest.front();
}

WalkingPoint* WalkingStreetsService::GetRandomFromClosestPoints(engine::Vec3 position) const {
    constexpr std::size_t Candidates = 6;
    const std::vector<WalkingPoint*> nearest = Nearest(position, Candidates);
    // The service has no generator of its own and borrows that of the nearest point.
    return nearest.empty() ? nullptr : nearest.front()->Random().Pick(nearest);
}

std::vector<WalkingPoint*> WalkingStreetsService::Nearest(engine::Vec3 position, std::size_t count) const {
    std::vector<WalkingPoint*> points;
    if (_walkingPoints)
        points.assign(_walkingPoints->begin(), _walkingPoints->end());
    // Must precede the sort, which reads each point's position.
    std::erase(points, nullptr);
    std::ranges::stable_sort(points, {}, [position](const WalkingPoint* point) {
        return engine::SquaredLength(point->Position() - position);
    });
    // Without the minimum, three points and a count of six would be padded with nulls.
    points.resize(std::min(points.size(), count));
    return points;
}

} // namespace Code::Logic
