/*
 * Declares a gunman as an aggro bot that owns his weapon, aiming and targeting services and refers
 * to components of his template. The references are filled through Describe(), the services by
 * Initialize(), so the template must be read before Initialize() is called. His states work
 * through the accessors and the small aiming methods, while the private overrides answer calls
 * from the base class.
 */
#pragma once

#include "actors/bots/fighters/AggroBot.h"
#include "player/weapons/TargetShootingService.h"
#include "player/weapons/WeaponType.h"

namespace Code::Logic {

// Declarations are enough here, since these types are used only through references and pointers.
class AimIKComponents;
class BaseWeapon;
class IAimIKService;
class IHittableTargetService;
class IUnitWeaponsService;
class Ragdoll;
class WeaponHolders;

/// An enemy or ally with a firearm. Cars drive through him.
class BotGunman final : public AggroBot {
public:
    BotGunman();
    // Not defaulted in place, because the services held below are incomplete types here.
    ~BotGunman() override;

    /// The weapon is in his hand already, and reports to `ShootingService`.
    void Initialize(AggroUnitType aggroUnitType, BaseWeapon& weapon, IDamagableTargetsService& damagableTargetsService,
                    Infrastructure::IGameFactory& gameFactory);

    WeaponType GetWeaponType() const { return _weaponType; }
    WeaponHolders& WeaponHolder() const { return *_weaponHolder; }
    // A plain member, so it exists before Initialize() and a weapon can be connected to it
    // beforehand.
    ITargetShootingService& ShootingService() { return _shootingService; }
    // Valid only after Initialize(), as is Aim(): both dereference pointers that are null until
    // then.
    IUnitWeaponsService& Weapons() const { return *_unitWeaponsService; }
    IAimIKService& Aim() const { return *_aimIKService; }
    float AttackRadius() const { return _attackRadius; }

    void RaiseWeapon();
    void LowerWeapon();
    bool IsFacing(engine::Vec3 position) const;
    bool HasClearShot(engine::Vec3 direction) const;

    // Goes through StartPursuit() so that the pursuit is remembered and resumed after a landing.
    // EnterShootingState() leaves that memory untouched.
    void EnterReachTargetState() { StartPursuit(); }
    void EnterShootingState();
    // Deliberately empty: a push neither hurts nor moves him, whereas it kills a melee bot.
    void OnPushed(engine::Vec3, int) override {}
    void DisablePhysics() override;

    /// "_ragdoll", "_aimIKComponents" and "_weaponHolder" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    void LateUpdate() override;
    void EnterPursuitState() override;
    void FallDead(engine::Vec3 attackDirection) override;

    engine::Ref<Ragdoll> _ragdoll;
    engine::Ref<AimIKComponents> _aimIKComponents;
    engine::Ref<WeaponHolders> _weaponHolder;
    WeaponType _weaponType = WeaponType::None;
    // Limits how far HasClearShot() looks, which is separate from FollowRadius().
    float _attackRadius = 12;
    engine::Ref<engine::Object> _shootingPoint;
    engine::Ref<engine::Object> _aimTarget;

    BotShootingService _shootingService;
    std::unique_ptr<IUnitWeaponsService> _unitWeaponsService;
    std::unique_ptr<IAimIKService> _aimIKService;
    std::unique_ptr<IHittableTargetService> _hittableTargetService;
};

} // namespace Code::Logic
