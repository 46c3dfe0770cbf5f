/*
 * Ties the player's states, aim, weapons, ragdoll and movement together. Construct makes the state
 * machine, and Initialize later makes the aim and weapons services from the rig's parts. Each
 * frame the aim target is placed in Update and the solver is stepped in LateUpdate. Death and
 * revival go through OnDied and OnRevived, which keep the state, the ragdoll and the controller in
 * step, while TakeDamage and OnDie serve the separate health inherited from Character.
 */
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
#include "player/kit/camera/FirstPersonCamera.h"
#include "player/kit/hud/HudElements.h"
#include "player/kit/input/GWKInputManager.h"
#include "player/kit/movement/FirstPersonController.h"
#include "player/kit/weapons/AmmoBackpack.h"
#include "player/kit/weapons/WeaponsManager.h"
#include "player/weapons/UnitWeaponsService.h"

namespace Gunwright {

namespace Logic = Code::Logic;

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs the full types.
PlayerCharacter::PlayerCharacter() = default;
PlayerCharacter::~PlayerCharacter() = default;

void PlayerCharacter::Construct(Code::Infrastructure::ICoroutineRunner& coroutineRunner) {
    _stateMachine = std::make_unique<Logic::PlayerStateMachine>(*_fpController);
    // Needs the state machine from the line above. It also gives the machine a first state before
    // FixedUpdate and LateUpdate run it.
    WalkingFreeLookState();
    _playerComponents->Damagable->Initialize(coroutineRunner);
}

void PlayerCharacter::Initialize() {
    Character::Awake();
    // Found before InitializeWeaponsService, which dereferences it.
    _bodyAnimator = GetObject().GetInChildren<BodyAnimator>();
    const Logic::PlayerComponents& rig = *_playerComponents;
    // The main camera's object must carry a PlayerCamera, as the aim follows its pitch.
    auto& camera = engine::Ref(engine::Camera::Main(GetEngine()))->GetObject().Require<Logic::PlayerCamera>();
    _aimIKService = std::make_unique<Logic::AimIKPlayerService>(*rig.AimIK, *rig.RightHandIK, *rig.LeftHandIK,
                                                                *rig.AimIKTarget, camera);
    InitializeWeaponsService();
    _bodyAnimator->Initialize();
}

void PlayerCharacter::InitializeWeaponsService() {
    _weaponsService = std::make_unique<Logic::UnitWeaponsService>(*_bodyAnimator);
    _weaponsService->AddWeapon(*_playerComponents->GravityGun);
    // Raised last, so that listeners find the service in place with the gravity gun already added.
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
    // A second killing blow must not enter the dead state again or push the ragdoll once more.
    if (_stateMachine->IsIn<Logic::DeadState>())
        return;
    EnterDeadState();
    _playerComponents->Ragdoll->Enable();
    // The push comes after Enable, so it acts on a ragdoll that is already switched on.
    _playerComponents->Ragdoll->OnDiedRagdoll(attackDirection);
    DisableCharacterController();
}

void PlayerCharacter::OnRevived() {
    // While he is dead, the previous state is the one he died in. With none he walks in free look;
    // a state that is neither of the two walking ones leaves the machine as it is.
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

void PlayerCharacter::SetHud(HudElements* hud) {
    _hud = hud;
}

// The kit's camera, used for shaking and hidden on death. The aim reads its pitch from a
// PlayerCamera instead.
void PlayerCharacter::SetCamera(FirstPersonCamera* camera) {
    _camera = camera;
}

void PlayerCharacter::TakeDamage(const DamageInfo& info) {
    constexpr float DamagePerShake = 10, MostShake = 1.65f;
    if (_hud && info.source)
        _hud->GetHealthBar().damageTargetPosition = info.source->Position();
    // The pain test, the shake and the loss of health all use this computed damage and not the raw
    // value.
    const int damage = CalcDamage(info.value);
    // Impact and melee hits shake the view and show the pain screen even when the damage alone
    // doesn't count as painful.
    if (IsPainful(damage) || info.type == EDamageType::Impact || info.type == EDamageType::Melee) {
        if (_camera)
            _camera->ShakeOneShot(damage / DamagePerShake * Random().Range(1.0f, MostShake));
        if (_hud)
            _hud->ShowPainScreen();
    }
    DecrementHealth(damage);
}

bool PlayerCharacter::DecrementHealth(int damage) {
    const bool changed = Character::DecrementHealth(damage);
    // The bar is redrawn only when the base class reports a change.
    if (changed)
        UpdateHealthBar();
    return changed;
}

void PlayerCharacter::UpdateHealthBar() {
    if (_hud)
        _hud->GetHealthBar().UpdateBar(CurrentHealth(), MaxHealth());
}

void PlayerCharacter::OnDie() {
    Character::OnDie();
    SetEnabled(false);
    _fpController->PlayerDie();
    if (_camera)
        for (engine::Object* child : _camera->GetObject().Children())
            child->SetActive(false);
    if (const auto* body = GetObject().GetInChildren<BodyAnimator>())
        body->GetObject().SetActive(false);
}

void PlayerCharacter::Describe(engine::Fields& fields) {
    Character::Describe(fields);
    fields.OrOwn("_playerComponents", _playerComponents);
    fields.OrOwn("fpController", _fpController);
    fields.OrOwn("inputManager", _inputManager);
    fields("weaponsManager", _weaponsManager);
    fields("ammoBackpack", _ammoBackpack);
}

void PlayerCharacter::Inject(engine::Container& container) {
    container.Call(*this, &PlayerCharacter::Construct);
}

void PlayerCharacter::FixedUpdate() {
    // Frames may come before Construct, when there is no state machine yet.
    if (_stateMachine)
        _stateMachine->FixedUpdate();
}

void PlayerCharacter::Update() {
    if (_aimIKService)
        _aimIKService->Tick();
}

void PlayerCharacter::LateUpdate() {
    // The states run before the aim solver, so that it bends the body from whatever pose they
    // leave.
    if (_stateMachine)
        _stateMachine->LateUpdate();
    if (_aimIKService)
        _aimIKService->LateTick();
}

} // namespace Gunwright
