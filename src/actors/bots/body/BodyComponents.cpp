/*
 * Gathers small, separate helpers for bodies: references to the aiming solvers, removal of skins
 * at the start, colliders that follow the weapon mode, and a collider mesh that is baked again
 * from the animated skin every few frames.
 */
#include "actors/bots/body/BodyComponents.h"

#include "engine/animation/AimSolver.h"
#include "engine/animation/LimbSolver.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "player/weapons/WeaponModeService.h"

namespace Code::Logic {

void AimIKComponents::Describe(engine::Fields& fields) {
    fields.Required("AimIK", AimIK);
    fields.Required("RightHandIK", RightHandIK);
    fields.Required("LeftHandIK", LeftHandIK);
}

void SkinRemover::Describe(engine::Fields& fields) {
    fields("_skinsToRemove", _skinsToRemove);
}

void SkinRemover::Start() {
    // Empty entries in the list are allowed and skipped.
    for (engine::Object* skin : _skinsToRemove)
        if (skin)
            skin->Destroy();
}

void WeaponModeCollider::OnEnable() {
    KeepWhileEnabled(WeaponModeService::OnWeaponModeEnabled.Subscribe([this] { OnWeaponMode(true); }));
    KeepWhileEnabled(WeaponModeService::OnWeaponModeDisabled.Subscribe([this] { OnWeaponMode(false); }));
}

void CharacterBodyCollider::Describe(engine::Fields& fields) {
    fields("_colliders", _colliders);
    fields.OrOwn("_body", _body);
}

void CharacterBodyCollider::OnWeaponMode(bool enabled) {
    // Colliders of a body that physics moves are left alone. Switching them off with the weapon
    // mode would let it drop through the ground.
    if (_body->IsKinematic())
        for (engine::Collider* collider : _colliders)
            collider->SetEnabled(enabled);
}

void SkinnedMeshCollider::Disable() {
    _collider->SetEnabled(false);
    SetEnabled(false);
}

void SkinnedMeshCollider::Describe(engine::Fields& fields) {
    fields.OrOwn("_skinnedMeshRenderer", _skinnedMeshRenderer);
    fields.OrOwn("_collider", _collider);
    fields("_skipFrame", _skipFrame);
}

void SkinnedMeshCollider::Start() {
    constexpr int StaggeredFrames = 4;
    _colliderMesh = std::make_shared<engine::Mesh>();
    // The random start spreads the costly baking of several characters over different frames.
    _startFrame = Random().Range(0, StaggeredFrames);
    _collider->SetEnabled(true);
}

void SkinnedMeshCollider::Update() {
    if (!_used)
        return;
    if (_startFrame > 0) {
        --_startFrame;
    } else if (_currentFrame++ > _skipFrame) {
        _currentFrame = 0;
        _skinnedMeshRenderer->BakeMesh(*_colliderMesh);
        _collider->SetSharedMesh(_colliderMesh);
    }
}

} // namespace Code::Logic
