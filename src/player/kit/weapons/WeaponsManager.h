#pragma once

#include "player/kit/utils/GWKAudio.h"

namespace Gunwright {

class Firearms;
class FirstPersonWeaponSway;
class PlayerCharacter;
class WeaponBase;

/// Zoomed while the key is held; toggled by a press; or in on a press and out on a release.
enum class EIronsightingMode { Press, Click, Mixed };
/// Only `Standart` weapons are counted and dropped. A `Thrown` one is owned for as long as any are left.
enum class EWeaponType { Standart, Keep, Thrown };

/// The kit's first-person weapons, in fixed slots below the player's camera. Requests do nothing while it is bespoken.
class WeaponsManager final : public engine::Component {
public:
    static constexpr int None = -1;

    bool Bespoken() const { return !_weapon || IsOccupied(); }

    void WeaponFire();
    void WeaponReset();
    void ReloadWeapon();
    void SwitchToSubWeapon();
    void SwitchFiremode();
    void SwitchAmmotype();
    void SelectWeaponByIndex(int index);
    void SelectPreviousWeapon() { SelectWeaponByIndex(NearestAvailable(-1)); }
    void SelectNextWeapon() { SelectWeaponByIndex(NearestAvailable(1)); }
    void DropCurrentWeapon();
    /// Works with empty hands too. When he holds all he may, he drops a weapon for it.
    bool PickupWeapon(std::string_view name, bool isFirearm, int ammoAmount);
    /// For a weapon whose magazine has run empty: puts it away unless there is a reserve.
    void SwitchEmptyWeapon();
    void UpdateHud(bool updateAll = false);

    /// A slot is named after its weapon's object. An unknown name is logged as an error.
    int FindIndex(std::string_view name) const;
    bool WeaponIsAvailable(std::string_view name) const { return IsAvailable(FindIndex(name)); }
    bool WeaponTypeIsStandart(std::string_view name) const;
    std::vector<std::string> GetNames() const;
    int Size() const { return static_cast<int>(_weapons.size()); }
    bool HaveAnyWeapon() const { return FirstAvailable(None) != None; }
    bool Crowded() const;
    bool IsMelee() const { return !CurrentFirearm(); }
    int WeaponIndex() const { return _weaponIndex; }
    Firearms* CurrentFirearm() const;
    EIronsightingMode IronsightingMode() const { return _ironsightingMode; }

    void Describe(engine::Fields& fields) override;

private:
    struct WeaponSlot {
        bool available = false;
        EWeaponType type = EWeaponType::Standart;
        engine::Ref<WeaponBase> weapon;
        /// Another way to fire, on the weapon's object.
        engine::Ref<WeaponBase> subWeapon;
        engine::Template dropout;

        bool IsCounted() const { return available && type == EWeaponType::Standart; }
        void Describe(engine::Fields& fields);
    };

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    bool IsOccupied() const;
    bool IsAvailable(int index) const { return index >= 0 && index < Size() && _weapons[index].available; }
    int FirstAvailable(int except) const;
    int NearestAvailable(int direction) const;
    /// A counted slot other than `spared`, else that one.
    int FindDroppable(int spared) const;
    FirstPersonWeaponSway* Sway() const;

    void ChangeTo(int index);
    engine::Routine ChangeWeapon();
    void DropWeapon(int index, int newIndex);
    void ThrowDropout(int index);
    void UpdateInformerAndCrosshair();
    void PlaySound(const Clip& clip) { GWKAudio::PlayOneShot(*_audio, clip); }

    int _maxWeapons = 2;
    Clip _switchWeapon, _switchShootingMode, _subWeaponOnOff, _switchProjectile;
    EIronsightingMode _ironsightingMode = EIronsightingMode::Mixed;
    std::vector<WeaponSlot> _weapons;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<PlayerCharacter> _player;

    /// The slot that is chosen, and the weapon that is in hand: during a change, still the old one.
    int _weaponIndex = None;
    engine::Ref<WeaponBase> _weapon;
    engine::RoutineHandle _changing;
};

} // namespace Gunwright
