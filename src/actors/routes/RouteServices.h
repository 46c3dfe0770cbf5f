#pragma once

#include "actors/routes/RoutePoints.h"

namespace Code::Logic {

/// The roads that bot cars drive.
class ICarRoadService {
public:
    virtual ~ICarRoadService() = default;

    virtual RoadPoint& GetNextRandomPoint(RoadPoint& currentPoint, RoadPoint& previousPoint) const = 0;
    virtual RoadPoint& GetNextPointFrom(RoadPoint& currentPoint) const = 0;
};

/// Asks the points themselves, and so needs no list of them.
class CarRoadService final : public ICarRoadService {
public:
    RoadPoint& GetNextRandomPoint(RoadPoint& currentPoint, RoadPoint& previousPoint) const override {
        return currentPoint.GetNextPointRandom(previousPoint);
    }
    RoadPoint& GetNextPointFrom(RoadPoint& currentPoint) const override { return currentPoint.LookingAtPoint(); }
};

/// The pavements that pedestrians walk.
class IWalkingStreetsService {
public:
    virtual ~IWalkingStreetsService() = default;

    virtual void SetWalkingPoints(SharedPoints<WalkingPoint> walkingPoints) = 0;
    /// Null on a map without streets, as is `GetRandomFromClosestPoints`.
    virtual WalkingPoint* GetClosestPoint(engine::Vec3 position) const = 0;
    /// One of the six nearest.
    virtual WalkingPoint* GetRandomFromClosestPoints(engine::Vec3 position) const = 0;
    virtual WalkingPoint& GetNextRandomPoint(WalkingPoint& currentPoint, WalkingPoint& previousPoint) const = 0;
};

/// Searches the points of the last map that had any.
class WalkingStreetsService final : public IWalkingStreetsService {
public:
    void SetWalkingPoints(SharedPoints<WalkingPoint> walkingPoints) override {
        _walkingPoints = std::move(walkingPoints);
    }
    WalkingPoint* GetClosestPoint(engine::Vec3 position) const override;
    WalkingPoint* GetRandomFromClosestPoints(engine::Vec3 position) const override;
    WalkingPoint& GetNextRandomPoint(WalkingPoint& currentPoint, WalkingPoint& previousPoint) const override {
        return currentPoint.GetNextPointRandom(previousPoint);
    }

private:
    std::vector<WalkingPoint*> Nearest(engine::Vec3 position, std::size_t count) const;

    SharedPoints<WalkingPoint> _walkingPoints;
};

} // namespace Code::Logic
