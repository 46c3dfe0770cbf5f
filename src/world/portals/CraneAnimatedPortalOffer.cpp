/*
 * Plays a crane that carries bricks from one pile to another without end. Work is a single
 * coroutine that awaits MoveHook and TurnArm stage by stage, so no stage starts before the last is
 * over. The bricks themselves never travel: some are hidden in the first pile, the platform makes
 * the trip, and as many are shown in the second.
 */
#include "world/portals/CraneAnimatedPortalOffer.h"

#include "actors/machinery/CraneObjectPlatform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Tweening.h"
#include "world/portals/BricksPile.h"

namespace Code::Logic {

void CraneAnimatedPortalOffer::Describe(engine::Fields& fields) {
    fields.Required("_craneArrow", _craneArrow);
    fields.Required("_craneHookRenderer", _craneHookRenderer);
    fields.Required("_hookHingePointRb", _hookHingePointRb);
    fields.Required("_cranePlatform", _cranePlatform);
    fields.Required("_hookCollisionPoint", _hookCollisionPoint);
    fields.Required("_bricksPileStart", _bricksPileStart);
    fields.Required("_bricksPileFin", _bricksPileFin);
    fields("_hookLength", _hookLength);
    fields("_hookTimeToMove", _hookTimeToMove);
}

engine::Routine CraneAnimatedPortalOffer::Work() {
    constexpr int BricksPerLoad = 3;
    constexpr float RefillWait = 1.5f, NextLoadWait = 0.2f, HandlingWait = 0.5f, UnloadingYaw = 340;
    const engine::Vec3 loadSize{1, 0.9f, 1};

    engine::Object& platform = _cranePlatform->GetObject();
    // Taken before anything moves, since every load starts with the platform back in this pose.
    const engine::Pose loadingPose = platform.WorldPose();
    _cranePlatform->Initialize(loadSize, *_hookHingePointRb);
    ResetPiles();
    SetHookWeight(0);

    for (;;) {
        // With 9 bricks and 3 to a load, three rounds empty the pile, and the fourth begins with
        // the longer wait and a reset.
        const bool empty = _bricksPileStart->IsFullHidden();
        co_await engine::Seconds(empty ? RefillWait : NextLoadWait);
        if (empty)
            ResetPiles();

        co_await MoveHook(0, _hookLength);
        _bricksPileStart->HideBricks(BricksPerLoad);
        // Posed before it is switched on, or it would appear where the last load was dropped.
        platform.SetPositionAndRotation(loadingPose.position, loadingPose.rotation);
        platform.SetActive(true);
        co_await engine::Seconds(HandlingWait);
        co_await MoveHook(_hookLength, 0);

        co_await TurnArm(UnloadingYaw);
        co_await MoveHook(0, _hookLength);
        _bricksPileFin->ShowBricks(BricksPerLoad);
        platform.SetActive(false);
        co_await engine::Seconds(HandlingWait);
        co_await MoveHook(_hookLength, 0);
        co_await TurnArm(0);
    }
}

engine::Routine CraneAnimatedPortalOffer::MoveHook(float from, float to) {
    for (float elapsed = 0; elapsed <= _hookTimeToMove; elapsed += Time().DeltaTime()) {
        SetHookWeight(engine::Lerp(from, to, elapsed / _hookTimeToMove));
        co_await engine::NextFrame();
    }
    // Frame times seldom add up to the exact duration, so the end value is set outright.
    SetHookWeight(to);
    co_await engine::NextFrame();
}

engine::Routine CraneAnimatedPortalOffer::TurnArm(float yaw) {
    constexpr float TurnSeconds = 3.5f;
    engine::tween::LocalRotate(*_craneArrow, {0, yaw, 0}, TurnSeconds);
    // The tween runs by itself; waiting for its whole length keeps the hook from going down before
    // the arm has arrived.
    co_await engine::Seconds(TurnSeconds);
}

void CraneAnimatedPortalOffer::SetHookWeight(float weight) {
    constexpr float MetresPerWeight = -0.08f, MinHookYPos = -1.75f, HookEye = 0.17f;
    _craneHookRenderer->SetBlendShapeWeight(0, weight);
    // Each unit of weight lowers the point by 0.08: weight 0 puts it at y = -1.58 and weight 100
    // at -9.58.
    _hookCollisionPoint->SetLocalPosition(
        engine::WithY(_hookCollisionPoint->LocalPosition(), weight * MetresPerWeight + MinHookYPos + HookEye));
    // Has to follow the line above, because it copies the world position that has just changed.
    _hookHingePointRb->GetObject().SetPosition(_hookCollisionPoint->Position());
}

void CraneAnimatedPortalOffer::ResetPiles() {
    _bricksPileStart->ShowAllBricks();
    _bricksPileFin->HideAllBricks();
}

} // namespace Code::Logic
