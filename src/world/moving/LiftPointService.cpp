/*
 * Works out where the hook takes an object and manages the marker shown there. Construction and
 * Tick place the lift point, Tick only while the marker is shown, and the bottom position is
 * measured from that point.
 */
#include "world/moving/LiftPointService.h"

#include "engine/physics/Collider.h"
#include "frame/factories/GameFactory.h"
#include "world/moving/HookPreview.h"

namespace Code::Logic {

using engine::Vec3;

namespace {
constexpr float LiftOffset = 0.6f;
}

LiftPointService::LiftPointService(engine::BoxCollider& boxCollider, engine::Object& liftPoint,
                                   Infrastructure::IGameFactory& gameFactory, IMovableObject& movableObject)
    : _boxCollider(boxCollider), _liftPoint(liftPoint), _gameFactory(gameFactory), _movableObject(movableObject) {
    liftPoint.SetPosition(GetObjectLiftPosition());
}

Vec3 LiftPointService::ColliderSize() const {
    return _boxCollider->Size();
}

Vec3 LiftPointService::GetObjectLiftPosition() const {
    const Vec3 center = _boxCollider->GetObject().TransformPoint(_boxCollider->Center());
    // Up is the world's, whichever way the object is turned. A box 2 high centred at height 1
    // gives 1 + 1 + 0.6 = 2.6.
    return center + engine::axis::Up * (ColliderSize().y / 2 + LiftOffset);
}

Vec3 LiftPointService::GetObjectBottomPosition() const {
    // Undoes the lift: 2.6 - (2 + 0.6) = 0, the underside.
    return _liftPoint->Position() + engine::axis::Down * (ColliderSize().y + LiftOffset);
}

void LiftPointService::Tick() {
    if (!_hookPreviewShown || !_hookPreview)
        return;
    _liftPoint->SetPosition(GetObjectLiftPosition());
    _hookPreview->SetPosition(_liftPoint->Position());
}

void LiftPointService::ShowHookPreview() {
    // A hidden marker is kept and reused; only a missing one is created.
    if (!_hookPreview) {
        _hookPreview = _gameFactory.CreateCraneHookPreview(_liftPoint->Position());
        _hookPreview->Require<HookPreview>().Initialize(_movableObject);
    }
    _hookPreview->SetActive(true);
    _hookPreviewShown = true;
}

void LiftPointService::HideHookPreview() {
    _hookPreviewShown = false;
    if (_hookPreview)
        _hookPreview->SetActive(false);
}

void LiftPointService::RemoveHookPreview() {
    _hookPreviewShown = false;
    // The reference is cleared as the marker is destroyed, so the next show creates a new one.
    if (engine::Object* marker = std::exchange(_hookPreview, nullptr))
        marker->Destroy();
}

} // namespace Code::Logic
