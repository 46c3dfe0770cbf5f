#pragma once

#include "engine/navigation/NavPath.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Crowd;
class NavMesh;
class PathFollower;

/// Walks its object across the navigation mesh, on the real ground. Switched on or put down near the mesh it snaps to
/// it; far from it, and while it is off, it leaves the object alone.
class NavAgent final : public EngineComponent {
public:
    NavAgent();
    ~NavAgent() override;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    Vec3 Velocity() const { return _velocity; }
    /// Holds for this frame, also for a stopped agent, and then gives way to the path or to rest.
    void SetVelocity(Vec3 velocity);
    /// A stopped agent brakes and keeps its path.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }
    /// Whether the agent turns its object to face the way it goes.
    void SetUpdateRotation(bool update) { _updateRotation = update; }

    /// From where the agent stands. Invalid while it is off.
    NavPath CalculatePath(Vec3 destination) const;
    /// Heads for the destination, or as near to it as it can get. False when there is no way at all.
    bool SetDestination(Vec3 destination);
    bool SetPath(const NavPath& path);
    void ResetPath();
    /// False again on arrival.
    bool HasPath() const { return _destination.has_value(); }
    /// Of the path it follows, also after planning it again on a new mesh. Invalid without a path.
    PathStatus CurrentPathStatus() const { return HasPath() ? _pathStatus : PathStatus::Invalid; }
    /// An agent broader than a walker keeps to the part of the mesh that is wide enough for it.
    Clearance Keeps() const;

    void Describe(Fields& fields) override;

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    /// Catches up with a move from outside or a new mesh. False when the agent is not on the mesh.
    bool Locate(NavMesh& mesh);
    void Advance(NavMesh& mesh, Crowd& crowd, float deltaTime);
    void Place(Vec3 position, float deltaTime);
    bool Follow(NavMesh& mesh, const NavPath& path);

    float _speed = 3.5f;
    float _acceleration = 12;
    /// Degrees a second.
    float _angularSpeed = 360;
    float _radius = 0.3f;
    bool _autoBraking = true;
    /// Others steer round it either way.
    bool _avoidsOthers = true;
    bool _updateRotation = true;

    std::unique_ptr<PathFollower> _follower;
    std::optional<Vec3> _destination;
    PathStatus _pathStatus = PathStatus::Invalid;
    /// Where the object was after the agent last looked at or moved it.
    std::optional<Vec3> _position;
    Vec3 _velocity;
    int _meshVersion = 0;
    bool _onMesh = false;
    bool _grounded = false;
    bool _stopped = false;
    bool _velocityWasSet = false;
};

} // namespace engine
