#pragma once

#include "engine/scene/Component.h"
#include "player/animation/CharacterAnimator.h"
#include "player/weapons/TargetShootingService.h"

namespace Code::Infrastructure {
class ICoroutineRunner;
}

namespace Code::Logic {

/// Something that a character holds and uses. Its barrel points along +z.
class BaseWeapon : public engine::Component {
public:
    /// Raised on the first shot of each weapon object.
    static inline engine::Event<WeaponType> OnShot;

    void Initialize(std::string id, ITargetShootingService* targetShootingService,
                    Infrastructure::ICoroutineRunner& coroutineRunner);
    void SetCharacter(ICharacterAnimator& characterAnimator) { _characterAnimator = characterAnimator; }

    WeaponType GetWeaponType() const { return _weaponType; }
    float Damage() const { return _damage; }
    /// Its id in the inventory.
    const std::string& Id() const { return _id; }
    ITargetShootingService* TargetShootingService() const { return _targetShootingService; }

    void Hide();
    void Show();
    void Remove();
    /// The trigger. Only a `Firearm` has one.
    virtual void StartUse() {}
    virtual void FinishUse() {}
    void FinishUseOnDisabled() { FinishUse(); }

    void Describe(engine::Fields& fields) override;

protected:
    virtual void Shoot();
    void AnimateShot() const { _characterAnimator->AnimateShooting(_weaponType); }
    Infrastructure::ICoroutineRunner& CoroutineRunner() const { return *_coroutineRunner; }

private:
    WeaponType _weaponType = WeaponType::None;
    float _damage = 0;
    std::string _id;
    bool _usedFirstTime = false;
    engine::Ref<ICharacterAnimator> _characterAnimator;
    engine::Ref<Infrastructure::ICoroutineRunner> _coroutineRunner;
    engine::Ref<ITargetShootingService> _targetShootingService;
};

/// A weapon that does nothing when it is used.
class Shotgun final : public BaseWeapon {};

/// A weapon that does nothing when it is used.
class BurstShotGun final : public BaseWeapon {};

} // namespace Code::Logic
