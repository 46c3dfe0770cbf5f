#pragma once

#include "engine/core/Math.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>
#include <vector>

namespace engine {
class RigidBody;
}

namespace engine::physics {

class Link;
class Shape;
class World;

/// What a `RigidBody` is in the simulation. Bullet's transform is at the centre of mass, `GetPose` at the object.
class Body {
public:
    explicit Body(RigidBody& owner);
    ~Body();

    void Enter();
    void Leave();
    bool IsInWorld() const { return _world != nullptr; }
    bool IsDynamic() const { return _world && !kinematic; }
    bool IsAwake() const { return awakeSlot >= 0; }
    btRigidBody& Bullet() { return _bullet; }
    /// Without scale.
    const Pose& GetPose() const { return _pose; }
    Vec3 LocalCenter() const { return _center; }
    const std::vector<Shape*>& Shapes() const { return _shapes; }

    void Attach(Shape& shape);
    void Detach(Shape& shape);
    /// Itself, a body it is jointed to, or a part of the same ragdoll.
    bool IsPartOfSameWhole(const Body& other) const;
    void ResetShapes();

    void NoteMove();
    void NoteMassChange();
    void NoteParent();
    /// Catches up with the object's pose and, in a dynamic body, with the mass.
    void Refresh();
    /// The same for a caller outside the simulation, who may ask for the centre of any body.
    void MakeCurrent();

    void Wake();
    /// Also starts the wait for sleep afresh.
    void Stir();
    void Sleep();
    bool IsAtRest() const;

    /// Gives a kinematic body the velocity of its move since the last step.
    void MeasureVelocity();
    void RiseAboveTerrain();
    void Accelerate();
    void Advance();
    void WritePose();

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool kinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    std::optional<Vec3> centerOfMass;
    Quat inertiaRotation;
    Vec3 constantForce;
    /// Shared by the parts of one ragdoll, else 0.
    int family = 0;
    std::vector<Link*> links;
    int wheelCount = 0;

    /// How many objects there are above it.
    int depth = 0;
    /// During a step: towards the body that stands for all it touches, which knows whether they may all sleep.
    Body* island = nullptr;
    bool islandRests = false;
    /// During a step: it touches, or is jointed to, another dynamic body.
    bool leansOnBody = false;
    int awakeSlot = -1;
    int staleSlot = -1;
    int unwrittenSlot = -1;

private:
    void ReadPose();
    void WeighShapes();
    void DampCreep();
    void MoveTo(const Pose& pose);
    /// The shift that keeps every piece on this side of what does not give way.
    Vec3 HoldBack(const Pose& target);

    RigidBody& _owner;
    World* _world = nullptr;
    btRigidBody _bullet{0, nullptr, nullptr};
    std::vector<Shape*> _shapes;
    Pose _pose;
    Vec3 _center;
    Pose _poseAtLastStep;
    std::uint64_t _stepOfLastMove = 0;
    Pose _restingPose;
    float _secondsAtRest = 0;
    float _secondsLeftAlone = 0;
    bool _poseIsStale = true;
    bool _massIsStale = true;
    bool _placedByHand = false;
};

} // namespace engine::physics
