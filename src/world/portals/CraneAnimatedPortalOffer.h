#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
class SkinnedMeshRenderer;
} // namespace engine

namespace Code::Logic {

class BricksPile;
class CraneObjectPlatform;

/// The crane by the construction site's portal, which carries bricks from one pile to another for ever.
class CraneAnimatedPortalOffer final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Start() override { StartRoutine(Work()); }

    engine::Routine Work();
    engine::Routine MoveHook(float from, float to);
    engine::Routine TurnArm(float yaw);
    void SetHookWeight(float weight);
    void ResetPiles();

    engine::Ref<engine::Object> _craneArrow;
    engine::Ref<engine::SkinnedMeshRenderer> _craneHookRenderer;
    engine::Ref<engine::RigidBody> _hookHingePointRb;
    engine::Ref<CraneObjectPlatform> _cranePlatform;
    engine::Ref<engine::Object> _hookCollisionPoint;
    engine::Ref<BricksPile> _bricksPileStart, _bricksPileFin;
    /// The weight of the rope's blend shape when the hook is down.
    float _hookLength = 12;
    float _hookTimeToMove = 1.8f;
};

} // namespace Code::Logic
