#pragma once

#include "actors/machinery/CraneInteractionService.h"
#include "actors/machinery/MachineryVehicle.h"

#include <optional>

namespace engine {
class RigidBody;
class SkinnedMeshRenderer;
} // namespace engine

namespace Code::Logic {

class CraneObjectPlatform;

/// A telescopic boom with a hook on a rope. The hook takes the object whose marker it touches, and carries it on a
/// platform until the player releases it.
class MachineryCrane final : public MachineryVehicle {
public:
    /// Also raised when the player gets into a crane that has a load.
    static inline engine::Event<> PickedUpObject;
    /// The height of the boom's tip above the crane.
    static inline engine::Event<float> ChangedArrowTopHeight;

    /// Null when it carries nothing.
    IMovableObject* Load() const { return _movableObject; }
    engine::Vec3 HookPosition() const { return _hookCollisionPosition; }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Work(const Services::MachineryInput& input) override;
    void Rest() override { PlaceHook(); }
    void OnControlChanged(bool controlledByPlayer) override;

    void ExtendBoom(float input);
    void WindRope(float input);
    void PlaceHook();
    void RotateBoom(float horizontal, float vertical);
    void SearchForLoads();
    void HandleHook(const Services::MachineryInput& input);
    void PickUp(IMovableObject& load);
    void Release();
    float ArrowTopHeight() const;
    void AnnounceArrowTopHeight();

    engine::Ref<engine::Object> _craneRotationTransform;
    engine::Ref<engine::Object> _craneArrowTransform;
    engine::Ref<engine::Object> _hookCollisionPoint;
    /// Its first blend shape lets the rope out.
    engine::Ref<engine::SkinnedMeshRenderer> _hookRenderer;
    engine::Ref<engine::Object> _arrowTopPoint;
    engine::Ref<engine::RigidBody> _hookHingePointRb;
    float _unhookedAreaRadius = 1;
    float _checkClosestIMovableObjectsDelay = 2;

    std::unique_ptr<ICraneInteractionService> _craneInteractionService;
    engine::Ref<CraneObjectPlatform> _platform;
    engine::Ref<IMovableObject> _movableObject;
    engine::Vec3 _hookCollisionPosition;
    /// Where the last load was released, until the hook has moved away from there.
    std::optional<engine::Vec3> _unhookedObjectPosition;
    float _previousArrowTopPointPositionY = 0;
    float _checkClosestIMovableObjectsTime = 0;
    /// The hook or the platform rests on something, and may go no lower.
    bool _grounded = false;
};

} // namespace Code::Logic
