/*
 * Keeps the slots of the player's weapons and decides which one is in hand. _weaponIndex names the
 * chosen slot at once, while _weapon is the weapon really held and follows when ChangeWeapon has
 * put the old one away. Selecting, dropping, picking up and running empty all go through ChangeTo,
 * which restarts that routine. The trigger, reload and mode calls are passed on to _weapon, and
 * changes are shown through UpdateHud.
 */
#include "player/kit/weapons/WeaponsManager.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/camera/FirstPersonCamera.h"
#include "player/kit/hud/HudElements.h"
#include "player/kit/pickups/Pickup.h"
#include "player/kit/utils/ComponentExtensions.h"
#include "player/kit/utils/GWKMath.h"
#include "player/kit/weapons/AmmoBackpack.h"
#include "player/kit/weapons/Firearms.h"
#include "player/kit/weapons/FirstPersonWeaponSway.h"

namespace Gunwright {

namespace {

Firearms* AsFirearm(WeaponBase* weapon) {
    return dynamic_cast<Firearms*>(weapon);
}

void PackAmmo(engine::Object& dropout, const Firearms& firearm) {
    Pickup* pickup = dropout.Get<Pickup>();
    // A dropout that brings its own Pickup keeps its types and gets just the amount. A new one is
    // given the weapon's object name, the same name that FindIndex compares.
    if (!pickup) {
        pickup = &dropout.Add<Pickup>();
        pickup->PickupType = Pickup::EType::Firearms;
        pickup->WeaponType = firearm.GetObject().Name();
        pickup->AmmoType = firearm.AmmoType();
    }
    pickup->Amount = firearm.CurrentAmmo();
}

} // namespace

void WeaponsManager::WeaponFire() {
    if (!Bespoken())
        _weapon->StartShooting();
}

void WeaponsManager::WeaponReset() {
    if (!Bespoken())
        _weapon->WeaponReset();
}

void WeaponsManager::ReloadWeapon() {
    if (!Bespoken() && CurrentFirearm())
        CurrentFirearm()->StartReloading();
}

void WeaponsManager::SwitchToSubWeapon() {
    if (Bespoken() || IsMelee() || !_weapons[_weaponIndex].subWeapon)
        return;
    const WeaponSlot& slot = _weapons[_weaponIndex];
    // _weaponIndex stays the same, so _weapon alone tells which of the two is in hand.
    // ChangeWeapon comes back to the main one.
    _weapon = _weapon.Get() == slot.weapon.Get() ? slot.subWeapon : slot.weapon;
    PlaySound(_subWeaponOnOff);
    UpdateHud(true);
}

void WeaponsManager::SwitchFiremode() {
    if (!Bespoken() && _weapon->SwitchShootingMode())
        PlaySound(_switchShootingMode);
}

void WeaponsManager::SwitchAmmotype() {
    if (!Bespoken() && CurrentFirearm() && CurrentFirearm()->SwitchAmmotype())
        PlaySound(_switchProjectile);
}

void WeaponsManager::SelectWeaponByIndex(int index) {
    // A weapon still recovering from a shot cannot be put away by selecting another.
    if (!Bespoken() && _weapon->WeaponReady() && index != _weaponIndex && IsAvailable(index))
        ChangeTo(index);
}

void WeaponsManager::DropCurrentWeapon() {
    if (!Bespoken())
        DropWeapon(_weaponIndex, FirstAvailable(_weaponIndex));
}

bool WeaponsManager::PickupWeapon(std::string_view name, bool isFirearm, int ammoAmount) {
    const int index = FindIndex(name);
    if (index == None || IsAvailable(index) || IsOccupied())
        return false;
    WeaponSlot& slot = _weapons[index];
    // Must be worked out before the slot becomes available, or the new weapon might count against
    // itself: with a limit of 2 and one weapon held, the pickup would seem to need a drop.
    const bool displaces = Crowded() && slot.type == EWeaponType::Standart;
    slot.available = true;
    if (Firearms* firearm = AsFirearm(slot.weapon); isFirearm && firearm)
        firearm->SetCurrentAmmo(ammoAmount);
    // When nothing has to go and a weapon is already selected, the new one just waits in its slot.
    if (displaces)
        DropWeapon(_weaponIndex, index);
    else if (_weaponIndex == None)
        ChangeTo(index);
    return true;
}

void WeaponsManager::SwitchEmptyWeapon() {
    const Firearms* firearm = CurrentFirearm();
    if (_changing.IsRunning() || !firearm || !firearm->IsEmpty() || firearm->HasReserve())
        return;
    WeaponSlot& slot = _weapons[_weaponIndex];
    // A thrown weapon is gone once it is used up, while other kinds stay available though empty.
    slot.available = slot.type != EWeaponType::Thrown;
    // With no other weapon to take, an empty firearm stays in hand, but a used-up thrown one
    // leaves the hand empty.
    if (const int other = FirstAvailable(_weaponIndex); other != None || !slot.available)
        ChangeTo(other);
}

void WeaponsManager::UpdateHud(bool updateAll) {
    HudElements* hud = _player->Hud();
    if (!hud || !_player->IsAlive())
        return;
    if (const Firearms* firearm = CurrentFirearm()) {
        hud->GetCrosshair().UpdatePosition(firearm->Dispersion);
        WeaponInformer& informer = hud->GetWeaponInformer();
        informer.UpdateCurrentAmmoInfo(firearm->CurrentAmmo());
        informer.UpdateShootingModeIcon(firearm->FiringMode());
        if (const AmmoBackpack* backpack = _player->GetAmmoBackpack()) {
            informer.UpdateAmmoIcon(backpack->GetHudIcon(firearm->AmmoType()));
            informer.UpdateAllAmmoInfo(backpack->GetCurrentAmmo(firearm->AmmoType()));
        }
    }
    if (updateAll)
        UpdateInformerAndCrosshair();
}

int WeaponsManager::FindIndex(std::string_view name) const {
    for (int index = 0; index < Size(); ++index)
        if (_weapons[index].weapon->GetObject().Name() == name)
            return index;
    // An unknown name is logged and gives None, so callers must check before they index with the
    // result.
    engine::log::Error("ERR: incorrect weapon name: {}", name);
    return None;
}

bool WeaponsManager::WeaponTypeIsStandart(std::string_view name) const {
    const int index = FindIndex(name);
    return index != None && _weapons[index].type == EWeaponType::Standart;
}

std::vector<std::string> WeaponsManager::GetNames() const {
    std::vector<std::string> names;
    for (const WeaponSlot& slot : _weapons)
        names.push_back(slot.weapon->GetObject().Name());
    return names;
}

bool WeaponsManager::Crowded() const {
    return std::ranges::count_if(_weapons, &WeaponSlot::IsCounted) >= _maxWeapons;
}

Firearms* WeaponsManager::CurrentFirearm() const {
    return AsFirearm(_weapon);
}

void WeaponsManager::Describe(engine::Fields& fields) {
    fields("maxWeapons", _maxWeapons);
    fields("switchWeapon", _switchWeapon);
    fields("switchShootingMode", _switchShootingMode);
    fields("subWeaponOnOff", _subWeaponOnOff);
    fields("switchProjectile", _switchProjectile);
    fields("ironsightingMode", _ironsightingMode);
    fields("weapons", _weapons);
    fields.Required("m_Player", _player);
    fields.OrOwn("m_Audio", _audio);
}

void WeaponsManager::WeaponSlot::Describe(engine::Fields& fields) {
    fields("available", available);
    fields("type", type);
    fields.Required("weapon", weapon);
    fields("subWeapon", subWeapon);
    fields("dropout", dropout);
}

void WeaponsManager::Awake() {
    // A limit below two becomes one, or zero when there are no slots at all.
    if (_maxWeapons < 2)
        _maxWeapons = _weapons.empty() ? 0 : 1;
    GWKAudio::RouteToSFX(*_audio);
}

void WeaponsManager::Start() {
    int held = 0;
    for (int index = 0; index < Size(); ++index) {
        WeaponSlot& slot = _weapons[index];
        // Wakes it.
        slot.weapon->GetObject().SetActive(true);
        // Whether a thrown weapon is available follows from its ammunition, not from the setting.
        // It has to be awake before it is asked.
        if (const Firearms* firearm = AsFirearm(slot.weapon); firearm && slot.type == EWeaponType::Thrown)
            slot.available = !firearm->IsEmpty() || firearm->HasReserve();
        // Counted weapons beyond the limit are dropped in slot order: with a limit of 2, the third
        // one goes.
        if (slot.IsCounted() && ++held > _maxWeapons)
            DropWeapon(index, None);
        slot.weapon->GetObject().SetActive(false);
    }
    ChangeTo(FirstAvailable(None));
}

void WeaponsManager::OnDisable() {
    // A change cut short here may have left the weapon half turned or zoomed, so its sway is put
    // back to rest.
    _changing.Stop();
    if (Sway())
        Sway()->FullReset();
}

bool WeaponsManager::IsOccupied() const {
    return !_player->IsAlive() || _changing.IsRunning() || (CurrentFirearm() && CurrentFirearm()->IsReloading()) ||
           (Sway() && (Sway()->IronsightZooming() || Sway()->IsChanging()));
}

int WeaponsManager::FirstAvailable(int except) const {
    for (int index = 0; index < Size(); ++index)
        if (index != except && IsAvailable(index))
            return index;
    return None;
}

int WeaponsManager::NearestAvailable(int direction) const {
    // Size() is added to keep the index from going negative: from slot 0 of 4 with direction -1,
    // the first step gives (0 - 1 + 4) % 4 = 3. The steps stop short of a full round, so the
    // current slot is not tried.
    for (int steps = 1; steps < Size(); ++steps)
        if (const int index = (_weaponIndex + direction * steps + Size()) % Size(); IsAvailable(index))
            return index;
    return None;
}

int WeaponsManager::FindDroppable(int spared) const {
    for (int index = 0; index < Size(); ++index)
        if (index != spared && _weapons[index].IsCounted())
            return index;
    // The spared weapon goes only when no other counted one is left.
    return spared != None && _weapons[spared].IsCounted() ? spared : None;
}

FirstPersonWeaponSway* WeaponsManager::Sway() const {
    return _weapon ? _weapon->Sway() : nullptr;
}

void WeaponsManager::ChangeTo(int index) {
    _weaponIndex = index;
    // A new choice replaces a change under way, which would otherwise go on to write _weapon as
    // well.
    _changing.Stop();
    _changing = StartRoutine(ChangeWeapon());
}

engine::Routine WeaponsManager::ChangeWeapon() {
    // A weapon that DropWeapon has already hidden skips the putting away, as does the start, when
    // nothing is in hand.
    if (_weapon && _weapon->GetObject().ActiveSelf()) {
        // Zoom and animations have to be over before the model is turned out of view.
        if (Sway())
            co_await Sway()->Settle();
        if (HaveAnyWeapon())
            PlaySound(_switchWeapon);
        if (Sway())
            Sway()->DropoutAnimation();
        while (Sway() && Sway()->IsChanging())
            co_await engine::NextFrame();
        _weapon->GetObject().SetActive(false);
    }
    // From here on Sway() is that of the new weapon, so all that concerns the old one must be done
    // by now. A sub weapon gives way to the main weapon of its slot.
    _weapon = _weaponIndex == None ? nullptr : _weapons[_weaponIndex].weapon.Get();
    if (_weapon)
        _weapon->GetObject().SetActive(true);
    _player->FpController().SetCurrentFPWeapSway(Sway());
    if (Sway())
        Sway()->DropinAnimation();
    UpdateHud(true);
}

void WeaponsManager::DropWeapon(int index, int newIndex) {
    // If the asked weapon does not count towards the limit, another that does is dropped in its
    // place, preferably not the one to change to.
    if (index == None || !_weapons[index].IsCounted())
        index = FindDroppable(newIndex);
    if (index == None)
        return;
    // Thrown while the slot is still untouched. Even if there is no dropout to throw, the slot is
    // emptied below.
    ThrowDropout(index);
    _weapons[index].weapon->GetObject().SetActive(false);
    _weapons[index].available = false;
    // The weapon to change to may be the very one that went in place of a weapon that cannot be dropped.
    if (IsAvailable(newIndex))
        ChangeTo(newIndex);
    else if (index == _weaponIndex)
        ChangeTo(None);
    // An exchange at the limit ends at the limit and makes no sound here: with a limit of 2, a
    // third weapon comes in and one goes out, which leaves 2. A plain drop to below the limit is
    // heard.
    if (!Crowded())
        PlaySound(_switchWeapon);
    UpdateHud(true);
}

void WeaponsManager::ThrowDropout(int index) {
    constexpr float Ahead = 0.2f, Above = 0.1f, Speed = 4, Torque = 15;
    const WeaponSlot& slot = _weapons[index];
    if (!slot.dropout) {
        engine::log::Error("Dropout item is null! Item index in weapons: {}", index);
        return;
    }
    const engine::Vec3 forward = _player->GetObject().Forward();
    const engine::Object& eye = _player->GetCamera() ? _player->GetCamera()->GetObject() : GetObject();
    engine::Object& item = ComponentExtensions::SpawnTumbled(
        GetEngine(), slot.dropout, eye.Position() + forward * Ahead + engine::axis::Up * Above);
    auto& body = item.Require<engine::RigidBody>();
    // The impulse is multiplied by the mass, so heavy and light items gain the same speed of 4.
    // The torque below is not scaled, and its sign is random.
    body.AddForce(forward * Speed * body.Mass(), engine::ForceMode::Impulse);
    body.AddTorque(item.Up() * Torque * GWKMath::RandomSign(Random()));
    if (const Firearms* firearm = AsFirearm(slot.weapon))
        PackAmmo(item, *firearm);
}

void WeaponsManager::UpdateInformerAndCrosshair() {
    // The HUD is used unchecked, so this must be reached through UpdateHud, which returns early
    // without one.
    HudElements& hud = *_player->Hud();
    hud.GetWeaponInformer().SetActive(!IsMelee());
    if (Sway()) {
        Sway()->UpdateCrosshairView();
    } else {
        // Without a sway there is nobody to choose a crosshair, so a small point is shown, also
        // for empty hands.
        hud.GetCrosshair().SetActive(Crosshair::EView::Point);
        hud.GetCrosshair().SetPointSprite(Crosshair::EPointMode::SmallPoint);
    }
}

} // namespace Gunwright
