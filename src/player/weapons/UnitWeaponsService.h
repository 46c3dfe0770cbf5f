#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/animation/CharacterAnimator.h"

namespace Code::Logic {

class BaseWeapon;

/// The weapons that one character owns, of which at most one is in hand. It goes with its character.
class IUnitWeaponsService : public engine::Referable {
public:
    engine::Event<> ChangedWeapon;

    virtual BaseWeapon* CurrentWeapon() const = 0;
    /// Destroys the selected damage weapon.
    virtual void UnequipWeapon() = 0;
    virtual void AddWeapon(BaseWeapon& weapon) = 0;
    /// A type that is not owned, such as `None`, leaves the hands empty and raises nothing.
    virtual void ChangeWeapon(WeaponType weaponType) = 0;
    /// Destroys the weapon.
    virtual void RemoveWeapon(BaseWeapon& weapon) = 0;
    virtual void StartUseCurrentWeapon() = 0;
    virtual void FinishUseCurrentWeapon() = 0;
    /// The first weapon that is not the gravity gun, or null.
    virtual BaseWeapon* SelectedDamageWeapon() const = 0;
};

/// Keeps them in the order they were added.
class UnitWeaponsService final : public IUnitWeaponsService {
public:
    explicit UnitWeaponsService(ICharacterAnimator& characterAnimator) : _characterAnimator(characterAnimator) {}

    BaseWeapon* CurrentWeapon() const override { return _currentWeapon; }
    void UnequipWeapon() override;
    void AddWeapon(BaseWeapon& weapon) override;
    void ChangeWeapon(WeaponType weaponType) override;
    void RemoveWeapon(BaseWeapon& weapon) override;
    void StartUseCurrentWeapon() override;
    void FinishUseCurrentWeapon() override;
    BaseWeapon* SelectedDamageWeapon() const override;

private:
    std::vector<engine::Ref<BaseWeapon>> _weapons;
    engine::Ref<BaseWeapon> _currentWeapon;
    engine::Ref<ICharacterAnimator> _characterAnimator;
};

} // namespace Code::Logic
