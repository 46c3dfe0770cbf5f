/*
 * Equips a gunman and gives his states the means to aim and shoot. Initialize() builds the
 * targeting, weapon and aiming services in turn, lowers the weapon and only then enlists him,
 * which enters the idle state. From then on the states raise and lower the weapon and ask whether
 * he faces a target and has a clear shot. The aiming service is ticked in LateUpdate(). Death
 * hands the body over to the ragdoll instead of playing an animation.
 */
#include "actors/bots/fighters/BotGunman.h"

#include "actors/bots/body/BodyComponents.h"
#include "actors/bots/body/BotAnimators.h"
#include "actors/bots/fighters/GunmanStates.h"
#include "actors/bots/states/SharedBotStates.h"
#include "actors/bots/targets/DamagableTargetsService.h"
#include "actors/bots/targets/HittableTargetService.h"
#include "engine/scene/Fields.h"
#include "player/animation/AimIKService.h"
#include "player/damage/Ragdoll.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/UnitWeaponsService.h"
#include "player/weapons/WeaponHolders.h"

namespace Code::Logic {

using engine::Vec3;

namespace {

/// The states of a gunman.
class EnemyGunmanStateMachine final : public BaseBotStateMachine {
public:
    // The base class enters the idle, ragdoll and pursuit states on its own, so they have to be
    // here along with the shooting state.
    explicit EnemyGunmanStateMachine(BotGunman& bot) {
        Add<BotAggroIdleState>(bot);
        Add<GunmanReachTargetState>(bot);
        Add<GunmanShootingState>(bot);
        Add<CharacterDeadState>(bot);
        Add<RagdollState>(bot);
    }
};

} // namespace

// Defined here, where the service types are complete; the header only declares them, and a
// unique_ptr needs the full type to destroy its object.
BotGunman::BotGunman() = default;

BotGunman::~BotGunman() = default;

void BotGunman::Initialize(AggroUnitType aggroUnitType, BaseWeapon& weapon,
                           IDamagableTargetsService& damagableTargetsService,
                           Infrastructure::IGameFactory& gameFactory) {
    // The side decides which layers count as targets, so the same class serves enemies and allies.
    _hittableTargetService = std::make_unique<HittableTargetService>(
        GetEngine(), damagableTargetsService.GetTargetLayerTypesFor(aggroUnitType));
    _unitWeaponsService = std::make_unique<UnitWeaponsService>(BotAnimator());
    // The weapon is added before it is selected by its type.
    _unitWeaponsService->AddWeapon(weapon);
    _unitWeaponsService->ChangeWeapon(weapon.GetWeaponType());
    const AimIKComponents& solvers = *_aimIKComponents;
    _aimIKService =
        std::make_unique<AimIKBotService>(*solvers.AimIK, *solvers.RightHandIK, *solvers.LeftHandIK, *_aimTarget);
    // Needs the aiming service made just above. It gives him a known pose, with aiming off and the
    // upper body layer hidden, before any state runs.
    LowerWeapon();
    Enlist(aggroUnitType, damagableTargetsService, std::make_unique<EnemyGunmanStateMachine>(*this), gameFactory);
}

void BotGunman::RaiseWeapon() {
    _aimIKService->EnableAiming();
    // Solvers and animation layer are switched together, here and in LowerWeapon(). A type other
    // than None shows the upper body layer; None hides it.
    BotAnimator().AnimateWeaponIdle(_weaponType);
}

void BotGunman::LowerWeapon() {
    _aimIKService->DisableAiming();
    BotAnimator().AnimateWeaponIdle(WeaponType::None);
}

bool BotGunman::IsFacing(Vec3 position) const {
    return _hittableTargetService->LookingInTargetDirection(position, GetObject());
}

bool BotGunman::HasClearShot(Vec3 direction) const {
    // Measured from the shooting point and not from the bot's own position, and no farther than
    // the attack radius, which is 12 unless the template sets another.
    return _hittableTargetService->CanHitTarget(_shootingPoint->Position(), direction, _attackRadius);
}

void BotGunman::EnterShootingState() {
    Enter<GunmanShootingState>();
}

void BotGunman::DisablePhysics() {
    _ragdoll->DisablePhysics();
}

void BotGunman::Describe(engine::Fields& fields) {
    AggroBot::Describe(fields);
    fields.OrOwn("_ragdoll", _ragdoll);
    fields.OrOwn("_aimIKComponents", _aimIKComponents);
    fields.OrOwn("_weaponHolder", _weaponHolder);
    fields.Required("_weaponType", _weaponType);
    fields("_attackRadius", _attackRadius);
    fields.Required("_shootingPoint", _shootingPoint);
    fields.Required("_aimTarget", _aimTarget);
}

void BotGunman::LateUpdate() {
    // There is no service until Initialize() has run, and the component may be updated before
    // that.
    if (_aimIKService)
        _aimIKService->LateTick();
}

void BotGunman::EnterPursuitState() {
    Enter<GunmanReachTargetState>();
}

void BotGunman::FallDead(Vec3 attackDirection) {
    // The ragdoll is enabled first, so that its parts are active when the attack's direction is
    // applied.
    _ragdoll->Enable();
    _ragdoll->OnDiedRagdoll(attackDirection);
}

} // namespace Code::Logic
