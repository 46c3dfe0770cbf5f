/*
 * Declares how the crane asks for an object's hook point and underside, and how the marker there
 * is shown, ticked, hidden and removed. Tick is what keeps the lift point and marker with a moving
 * object.
 */
#pragma once

#include "engine/core/Ref.h"
#include "world/objects/SpawnableContracts.h"

namespace Code::Infrastructure {
class IGameFactory;
}

namespace Code::Logic {

/// The crane's view of an object: where the hook takes it, and the marker shown there.
class ILiftPointService {
public:
    virtual ~ILiftPointService() = default;

    virtual engine::Vec3 ColliderSize() const = 0;
    virtual bool HookPreviewShown() const = 0;
    virtual engine::Vec3 GetObjectLiftPosition() const = 0;
    // Measured down from the lift point, so it is only as recent as that point's last update.
    virtual engine::Vec3 GetObjectBottomPosition() const = 0;
    virtual float GetObjectYPosition() const = 0;
    virtual void Tick() = 0;
    virtual void ShowHookPreview() = 0;
    // Keeps the marker for the next show, where RemoveHookPreview destroys it.
    virtual void HideHookPreview() = 0;
    virtual void RemoveHookPreview() = 0;
};

/// Keeps the lift point just above the footprint.
class LiftPointService final : public ILiftPointService {
public:
    LiftPointService(engine::BoxCollider& boxCollider, engine::Object& liftPoint,
                     Infrastructure::IGameFactory& gameFactory, IMovableObject& movableObject);

    engine::Vec3 ColliderSize() const override;
    bool HookPreviewShown() const override { return _hookPreviewShown; }
    engine::Vec3 GetObjectLiftPosition() const override;
    engine::Vec3 GetObjectBottomPosition() const override;
    // The height of the underside, not of the object's origin.
    float GetObjectYPosition() const override { return GetObjectBottomPosition().y; }
    void Tick() override;
    void ShowHookPreview() override;
    void HideHookPreview() override;
    void RemoveHookPreview() override;

private:
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<engine::Object> _liftPoint;
    // This and the movable object are held without ownership and must outlive the service.
    Infrastructure::IGameFactory& _gameFactory;
    IMovableObject& _movableObject;
    engine::Ref<engine::Object> _hookPreview;
    bool _hookPreviewShown = false;
};

} // namespace Code::Logic
