/*
 * Steers an agent towards the next corner of its path, keeps it on the navigation mesh and sets
 * its object down on the physics ground. The PathFollower holds the place on the mesh, while
 * `_destination` decides whether there is a path. Locate has to run before Advance: it puts the
 * follower on the mesh and fills `_position`, which Place reads without a check. Advance then
 * turns the wanted velocity into a step and hands the outcome to Place.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

/// This near its goal an agent no longer gives way, so that it gets there even if somebody stands on it.
constexpr float FinalApproach = 1.0f;
// A single step's length counts as arrival too, so this matters only to slow agents: at 3.5 m/s
// and 0.02 s the step is already 0.07 m.
constexpr float ArrivalDistance = 0.03f;
/// The mesh follows the ground only roughly; the real ground is looked for this far above and below it.
constexpr float GroundSearch = 0.7f;
/// Metres a second, on top of the walking speed. Turns a kerb into a quick step rather than a jump.
constexpr float ClimbSpeed = 2;

} // namespace

NavAgent::NavAgent() : _follower(std::make_unique<PathFollower>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::SetVelocity(Vec3 velocity) {
    _velocity = Horizontal(velocity);
    _velocityWasSet = true;
}

NavPath NavAgent::CalculatePath(Vec3 destination) const {
    return IsActiveAndEnabled()
               ? GetEngine().Get<Navigation>().CalculatePath(GetObject().Position(), destination, Keeps())
               : NavPath();
}

Clearance NavAgent::Keeps() const {
    return _radius > NavMesh::WalkerRadius ? Clearance::Wide : Clearance::Walker;
}

bool NavAgent::SetDestination(Vec3 destination) {
    return SetPath(CalculatePath(destination));
}

bool NavAgent::SetPath(const NavPath& path) {
    NavMesh* mesh = GetEngine().Get<Navigation>().Mesh();
    // Comes first, so that a refused path also ends the old one, and Locate below finds no old
    // destination to plan for again.
    ResetPath();
    if (!IsActiveAndEnabled() || !mesh || path.status == PathStatus::Invalid || !Locate(*mesh))
        return false;
    _destination = path.destination;
    // The path may have been made from another place or for an older mesh; if it can't be
    // followed, one is planned from here.
    if (!Follow(*mesh, path) && !Follow(*mesh, CalculatePath(path.destination)))
        ResetPath();
    return HasPath();
}

bool NavAgent::Follow(NavMesh& mesh, const NavPath& path) {
    _pathStatus = path.status;
    return _follower->Follow(mesh, path);
}

void NavAgent::ResetPath() {
    _destination.reset();
    _follower->Halt();
}

void NavAgent::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("acceleration", _acceleration);
    fields("angularSpeed", _angularSpeed);
    fields("radius", _radius);
    fields("autoBraking", _autoBraking);
    fields("avoidsOthers", _avoidsOthers);
    fields("updateRotation", _updateRotation);
}

void NavAgent::OnEnable() {
    _follower->SetClearance(Keeps());
    GetEngine().Get<Navigation>()._crowd->Add(*this);
}

void NavAgent::OnDisable() {
    GetEngine().Get<Navigation>()._crowd->Remove(*this);
    ResetPath();
    _velocity = {};
    // Makes the next Locate treat the agent as moved, so that it enters the mesh afresh.
    _position.reset();
    _onMesh = false;
}

bool NavAgent::Locate(NavMesh& mesh) {
    const Vec3 position = GetObject().Position();
    // The length is squared, so shifts of up to a millimetre are ignored.
    const bool moved = !_position || SquaredLength(position - *_position) > 1e-6f;
    if (!moved && _meshVersion == mesh.Version())
        return _onMesh;

    _position = position;
    _meshVersion = mesh.Version();
    // Keeps Advance from returning early, so that even a standing agent looks for its ground
    // again.
    _grounded = false;
    _onMesh = _follower->Enter(mesh, position);
    if (_destination && !(_onMesh && Follow(mesh, mesh.FindPath(position, *_destination, Keeps()))))
        ResetPath();
    return _onMesh;
}

void NavAgent::Advance(NavMesh& mesh, Crowd& crowd, float deltaTime) {
    // Read and cleared in one go, so that a velocity set from outside skips the steering for one
    // call only.
    const bool steered = !std::exchange(_velocityWasSet, false);
    const Vec3 from = _follower->Position();
    float remaining = Infinity;
    Vec3 wanted;

    if (_destination && !_stopped) {
        const PathFollower::Corner corner = _follower->NextCorner(mesh);
        const Vec3 offset = Horizontal(corner.position - from);
        const float distance = glm::length(offset);
        // Infinite on earlier legs, so that braking and arrival count only on the last one.
        remaining = corner.isLast ? distance : Infinity;
        // Half the braking it could do, so that it can always still turn onto the goal.
        const float arrivalSpeed = _autoBraking ? std::sqrt(_acceleration * remaining) : Infinity;
        // With an acceleration of 12, 1 m left allows 3.46 m/s and 0.25 m allows 1.73.
        wanted = Normalized(offset) * glm::min(_speed, arrivalSpeed);
        if (_avoidsOthers && remaining > FinalApproach)
            wanted = crowd.SteerClear(*this, wanted, glm::min(distance, remaining - FinalApproach));
    }
    if (steered)
        _velocity = MoveTowards(_velocity, wanted, _acceleration * deltaTime);

    Vec3 step = _velocity * deltaTime;
    if (remaining <= glm::max(glm::length(step), ArrivalDistance)) {
        _follower->MoveTo(mesh, _follower->Target());
        ResetPath();
        if (_autoBraking)
            _velocity = {};
    } else {
        // Goes into the step and not the velocity, so that being pushed neither builds up speed
        // nor turns the object.
        if (_avoidsOthers && remaining > FinalApproach)
            step += crowd.Separation(*this) * deltaTime;
        if (step == Vec3(0) && _grounded)
            return;
        _follower->MoveTo(mesh, from + step);
    }
    Place(_follower->Position(), deltaTime);
}

void NavAgent::Place(Vec3 position, float deltaTime) {
    const LayerMask ground = GetEngine().Get<Navigation>()._surface->Layers();
    const Ray down{position + axis::Up * GroundSearch, axis::Down};
    if (const auto hit = GetEngine().Get<Physics>().Raycast(down, 2 * GroundSearch, ground, Triggers::Ignore))
        position.y = hit->point.y;

    const float groundHeight = position.y;
    // At speed 3.5 and 0.02 s this climbs at most 0.11 m, so a kerb of 0.15 m takes two frames.
    position.y = MoveTowards(_position->y, groundHeight, (ClimbSpeed + _speed) * deltaTime);
    _grounded = position.y == groundHeight;

    Object& object = GetObject();
    object.SetPosition(position);
    // Read back from the object, so that Locate doesn't mistake this move for one from outside.
    _position = object.Position();
    if (_updateRotation && SquaredLength(_velocity) > 0.01f)
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(_velocity), _angularSpeed * deltaTime));
}

} // namespace engine
