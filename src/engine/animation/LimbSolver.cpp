#include "engine/animation/LimbSolver.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// A limb neither locks straight nor folds flat: there its plane would be lost.
constexpr float SharpestCosine = 0.995f;

/// The angle opposite the third side of a triangle, in degrees.
float CornerAngle(float first, float second, float opposite) {
    const float cosine = (first * first + second * second - opposite * opposite) / (2 * first * second);
    return glm::degrees(std::acos(glm::clamp(cosine, -SharpestCosine, SharpestCosine)));
}

} // namespace

Object* LimbSolver::Target() const {
    return _target;
}

void LimbSolver::Describe(Fields& fields) {
    fields.Required("end", _end);
    fields.Required("target", _target);
    fields("bendHint", _bendHint);
    fields("hinge", _hinge);
    fields("weight", _weight);
    if (!_end->Parent() || !_end->Parent()->Parent())
        fields.Fail("the end of a limb needs two bones above it");
}

void LimbSolver::OnEnable() {
    GetEngine().Get<AnimationSystem>().Add(*this);
}

void LimbSolver::Solve() {
    if (_weight <= 0 || !_end || !_target)
        return;
    Object& end = *_end;
    Object& lower = *end.Parent();
    Object& upper = *lower.Parent();
    const Quat animatedUpper = upper.LocalRotation(), animatedLower = lower.LocalRotation();
    const Quat animatedEnd = end.LocalRotation();
    const Pose target = _target->WorldPose();
    const Vec3 root = upper.Position(), reach = target.position - root;

    // The joint opens about its hinge alone until the limb is as long as the reach...
    const float corner = CornerAngle(glm::distance(root, lower.Position()),
                                     glm::distance(lower.Position(), end.Position()), glm::length(reach));
    lower.SetLocalRotation(FromToRotation(end.LocalPosition(), lower.LocalPosition()) *
                           AngleAxis(180 - corner, _hinge));

    // ...and the limb is swung onto the target, then rolled about the reach until the joint points at the hint.
    const Vec3 hint = upper.Parent() ? upper.Parent()->Rotation() * _bendHint : _bendHint;
    const Quat present = LookRotation(end.Position() - root, lower.Position() - root);
    upper.SetRotation(LookRotation(reach, hint) * glm::inverse(present) * upper.Rotation());
    end.SetRotation(target.rotation);

    upper.SetLocalRotation(Slerp(animatedUpper, upper.LocalRotation(), _weight));
    lower.SetLocalRotation(Slerp(animatedLower, lower.LocalRotation(), _weight));
    end.SetLocalRotation(Slerp(animatedEnd, end.LocalRotation(), _weight));
}

} // namespace engine
