/*
 * Spreads one aiming rotation evenly over a chain of bones.
 */
#include "engine/animation/AimSolver.h"

#include "engine/scene/Fields.h"

namespace engine {

Object* AimSolver::Target() const {
    return _target;
}

void AimSolver::Describe(Fields& fields) {
    fields.Required("bones", _bones);
    fields.Required("pointer", _pointer);
    fields.Required("target", _target);
    fields("weight", _weight);
}

void AimSolver::Step() {
    if (_weight <= 0 || !_pointer || !_target || _bones.empty())
        return;
    const Quat turn = FromToRotation(_pointer->Forward(), _target->Position() - _pointer->Position());
    // At weight 1 with four bones, each makes a quarter of the turn. Turning a parent carries its
    // children along, so the quarters add up at the pointer.
    const Quat share = Slerp(Quat(), turn, _weight / static_cast<float>(_bones.size()));
    for (Object* bone : _bones)
        if (bone)
            bone->SetRotation(share * bone->Rotation());
}

} // namespace engine
