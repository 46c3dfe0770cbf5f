#include "player/character/PlayerCharacter.h"

#include "engine/render/Camera.h"
#include "engine/scene/Container.h"
#include "engine/scene/Fields.h"
#include "frame/startup/CoroutineRunner.h"
#include "player/animation/AimIKPlayerService.h"
#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerComponents.h"
#include "player/character/PlayerStateMachine.h"
#include "player/damage/Damagable.h"
#include "player/damage/Ragdoll.h"
#include "player/kit/body/BodyAnimator.h"
#include "player/kit/input/GWKInputManager.h"
#include "player/kit/movement/FirstPersonController.h"
#include "player/weapons/UnitWeaponsService.h"

namespace Gunwright {

namespace Logic = Code::Logic;

PlayerCharacter::PlayerCharacter() = default;
PlayerCharacter::~PlayerCharacter() = default;

void PlayerCharacter::Construct(Code::Infrastructure::ICoroutineRunner& coroutineRunner) {
    _stateMachine = std::make_unique<Logic::PlayerStateMachine>(*_fpController);
    WalkingFreeLookState();
    _playerComponents->Damagable->Initialize(coroutineRunner);
}

void PlayerCharacter::Initialize() {
    Character::Awake();
    _bodyAnimator = GetObject().GetInChildren<BodyAnimator>();
    const Logic::PlayerComponents& rig = *_playerComponents;
    auto& camera = engine::Ref(engine::Camera::Main(GetEngine()))->GetObject().Require<Logic::PlayerCamera>();
    _aimIKService = std::make_unique<Logic::AimIKPlayerService>(*rig.AimIK, *rig.RightHandIK, *rig.LeftHandIK,
                                                                *rig.AimIKTarget, camera);
    InitializeWeaponsService();
    _bodyAnimator->Initialize();
}

void PlayerCharacter::InitializeWeaponsService() {
    _weaponsService = std::make_unique<Logic::UnitWeaponsService>(*_bodyAnimator);
    _weaponsService->AddWeapon(*_playerComponents->GravityGun);
    InitializedWeaponsService.Raise();
}

float PlayerCharacter::DamageModifierByDifficulty() const {
    return ByDifficulty({0.7f, 1, 1.2f, 1.35f, 1.5f});
}

void PlayerCharacter::EnterWalkingCameraLookState() {
    _stateMachine->Enter<Logic::WalkingCameraLookState>();
}

void PlayerCharacter::WalkingFreeLookState() {
    _stateMachine->Enter<Logic::WalkingFreeLookState>();
}

void PlayerCharacter::EnterDeadState() {
    _stateMachine->Enter<Logic::DeadState>();
}

void PlayerCharacter::OnDied(engine::Vec3 attackDirection) {
    if (_stateMachine->IsIn<Logic::DeadState>())
        return;
    EnterDeadState();
    _playerComponents->Ragdoll->Enable();
    _playerComponents->Ragdoll->OnDiedRagdoll(attackDirection);
    DisableCharacterController();
}

void PlayerCharacter::OnRevived() {
    const Code::Infrastructure::IExitableState* previous = _stateMachine->PreviousState();
    if (!previous || dynamic_cast<const Logic::WalkingFreeLookState*>(previous))
        WalkingFreeLookState();
    else if (dynamic_cast<const Logic::WalkingCameraLookState*>(previous))
        EnterWalkingCameraLookState();
    EnableCharacterController();
    _playerComponents->Ragdoll->Disable();
}

void PlayerCharacter::DisableCharacterController() {
    _fpController->DisableCharacterController();
}

void PlayerCharacter::EnableCharacterController() {
    _fpController->EnableCharacterController();
}

void PlayerCharacter::SetPosition(engine::Vec3 position) {
    GetObject().SetPosition(position);
}

void PlayerCharacter::Describe(engine::Fields& fields) {
    Character::Describe(fields);
    fields.OrOwn("_playerComponents", _playerComponents);
    fields.OrOwn("fpController", _fpController);
    fields.OrOwn("inputManager", _inputManager);
}

void PlayerCharacter::Inject(engine::Container& container) {
    container.Call(*this, &PlayerCharacter::Construct);
}

void PlayerCharacter::FixedUpdate() {
    if (_stateMachine)
        _stateMachine->FixedUpdate();
}

void PlayerCharacter::Update() {
    if (_aimIKService)
        _aimIKService->Tick();
}

void PlayerCharacter::LateUpdate() {
    if (_stateMachine)
        _stateMachine->LateUpdate();
    if (_aimIKService)
        _aimIKService->LateTick();
}

} // namespace Gunwright
