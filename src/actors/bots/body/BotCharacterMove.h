#pragma once

#include "actors/navigation/AgentMove.h"

namespace Code::Logic {

/// Walks a bot, and turns it the way it goes or towards somebody.
class BotCharacterMove final : public AgentMove {
public:
    void MoveAlongPath(const engine::NavPath& path);
    /// Sets off only if there is a complete path there, and says whether it did.
    bool TryMoveTo(engine::Vec3 position);
    /// Holds for one frame.
    void MoveInDirection(engine::Vec3 moveVector);

    /// One frame's share of the turn.
    void RotateToTarget(engine::Vec3 position);
    /// The whole turn, over the next frames. Setting off ends it.
    void RotateSlowlyTo(const engine::Object& target);
    /// Shoves the bot `power` metres.
    void OnPushed(engine::Vec3 direction, float power);

private:
    void Start() override { Agent().SetUpdateRotation(false); }
    void Update() override;
    void SetOff() override;

    void TurnTowards(engine::Quat rotation, float degreesPerSecond);
    engine::Routine RotateSlowly(engine::Quat rotation);

    engine::RoutineHandle _rotateSlowlyRoutine;
};

} // namespace Code::Logic
