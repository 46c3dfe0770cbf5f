#pragma once

#include "engine/core/Routine.h"
#include "world/moving/MovableObjectService.h"

namespace Code::Infrastructure {
class ICoroutineRunner;
}

namespace Code::Logic {

/// Makes the bodies below a building, its furniture, move with it and by nothing else.
void FixBodiesWithin(const engine::Object& building);

/// Carries a building upright. Let go, it falls on its "SpaceDetector" colliders alone and then sets fast again.
class MovableBuildingService final : public FollowingService, public engine::Referable {
public:
    MovableBuildingService(engine::RigidBody& body, Infrastructure::ICoroutineRunner& coroutineRunner);

    void FinishControlledMove() override;
    void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                             engine::Vec3 initialTargetPosition) override;

private:
    engine::Routine Settle();
    void SwitchColliders(bool enabled);
    void SetMeshesConvex(bool convex);

    engine::Ref<engine::RigidBody> _rigidbody;
    Infrastructure::ICoroutineRunner& _coroutineRunner;
    engine::RoutineHandle _settleRoutine;
    bool _dragged = false;
};

} // namespace Code::Logic
