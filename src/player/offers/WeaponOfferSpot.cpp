/*
 * Shows a weapon on offer and pays it out for a rewarded ad. Awake settles the first offer;
 * afterwards an unlock reported by another spot, the weapon buttons or the inventory replaces a
 * matching offer at once, while a payout made here replaces it after a delay. Whether `_weapon` is
 * set decides if such reports can match, and `_offerEnabled` separately decides if walking in
 * starts an ad. Every change of offer passes through HideOffer, which resets both.
 */
#include "player/offers/WeaponOfferSpot.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Container.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Tweening.h"
#include "frame/ads/AdsService.h"
#include "frame/factories/WeaponsFactory.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/character/PlayerCharacter.h"
#include "player/offers/WeaponsDataService.h"
#include "player/weapons/WeaponModeService.h"
#include "ui/inventory/IInventory.h"
#include "ui/weapons/WeaponButtonsBottomUI.h"

namespace Code::Logic {

namespace {

// The two tweens run on different objects, so neither disturbs the other: the root turns 45
// degrees a second (360 in 8 seconds), and its first child takes 4 seconds to bob there and back.
// A model without children only spins.
void Float(engine::Object& weapon) {
    constexpr float BobHeight = 0.08f, BobSeconds = 2, SpinSeconds = 8;
    constexpr engine::Vec3 FullTurn{0, 360, 0};
    using engine::Ease, engine::Tween;
    if (!weapon.Children().empty())
        engine::tween::LocalMoveAxis(*weapon.Children().front(), 1, BobHeight, BobSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever, engine::LoopType::Yoyo);
    engine::tween::Spin(weapon, FullTurn, SpinSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

} // namespace

void WeaponOfferSpot::Construct(Infrastructure::IWeaponsFactory& weaponsFactory,
                                Services::ISavePersistentObjectsService& mapSave, IWeaponsDataService& weaponsData,
                                Services::IAdsService& ads, UI::IInventory& inventory, IWeaponModeService& weaponMode,
                                Services::IStaticDataService& staticData) {
    _weaponsFactory = &weaponsFactory;
    _mapSave = &mapSave;
    _weaponsData = &weaponsData;
    _ads = &ads;
    _inventory = inventory;
    _weaponMode = &weaponMode;
    _staticData = &staticData;
}

void WeaponOfferSpot::Describe(engine::Fields& fields) {
    fields.Required("_weaponType", _weaponType);
    fields.Required("_content", _content);
    fields.OrOwn("_collider", _collider);
}

void WeaponOfferSpot::Inject(engine::Container& container) {
    container.Call(*this, &WeaponOfferSpot::Construct);
}

void WeaponOfferSpot::Awake() {
    // The watched count below must be asked for before another weapon is sought, because it
    // selects the record that GetLockedWeapons reads. With a cost of 3, counts 0 to 2 keep the
    // configured weapon and a count of 3 moves on to another.
    const std::string id = _weaponsData->GetWeaponIdByType(_weaponType);
    const StaticData::InventoryData* item = _staticData->InventoryStaticData().TryGetWeaponData(id);
    if (!item)
        HideOffer();
    else if (_weaponsData->GetInventoryItemRvWatched(id) < item->RewardedCost)
        ShowOffer();
    else
        TryShowOtherWeaponOffer();
}

void WeaponOfferSpot::OnEnable() {
    // A payout made by this spot is skipped, since GetReward schedules the next offer itself.
    KeepWhileEnabled(WeaponUnlocked.Subscribe([this](WeaponType type, int offerId) {
        if (offerId != GetObject().Id())
            MoveOnFrom(type);
    }));
    KeepWhileEnabled(
        UI::WeaponButtonsBottomUI::UnlockedGGunRV.Subscribe([this] { MoveOnFrom(WeaponType::GravityGun); }));
}

void WeaponOfferSpot::Start() {
    Keep(_inventory->UnlockedWeapon.Subscribe(
        [this](const std::string& id) { MoveOnFrom(_weaponsData->GetWeaponTypeById(id)); }));
}

void WeaponOfferSpot::OnTriggerEnter(engine::Collider& other) {
    if (!_offerEnabled || !other.GetObject().Get<Gunwright::PlayerCharacter>() || !_ads->IsRewardedAdReady())
        return;
    // The type is copied when the ad is requested, so the payout is the weapon that was on show
    // then, even if the spot has since moved on to another.
    _ads->ShowRewardedAd(
        *this, [this, type = _weaponType] { GetReward(type); },
        "WeaponOffer_" + std::string(engine::EnumName(_weaponType)));
}

void WeaponOfferSpot::ShowOffer() {
    _weapon = _weaponsFactory->CreateOfferWeapon(_weaponType, _content->Position());
    _content->SetActive(true);
    _collider->SetEnabled(true);
    if (_weapon) {
        _weapon->SetParent(_content);
        Float(*_weapon);
    }
    _enableOfferDelayedRoutine = StartRoutine(EnableOfferDelayed());
}

void WeaponOfferSpot::HideOffer() {
    if (engine::Object* weapon = std::exchange(_weapon, nullptr))
        weapon->Destroy();
    _content->SetActive(false);
    _collider->SetEnabled(false);
    // Left running, the routine could arm the next offer before that one's own 1.5 seconds were
    // up.
    _enableOfferDelayedRoutine.Stop();
    _offerEnabled = false;
}

void WeaponOfferSpot::TryShowOtherWeaponOffer() {
    HideOffer();
    const std::vector<WeaponType> locked = _weaponsData->GetLockedWeapons();
    if (locked.empty())
        return;
    // This overwrites the configured type, so from here on the field names the weapon picked last.
    _weaponType = Random().Pick(locked);
    ShowOffer();
}

void WeaponOfferSpot::MoveOnFrom(WeaponType unlocked) {
    if (unlocked == OfferedWeapon())
        TryShowOtherWeaponOffer();
}

void WeaponOfferSpot::GetReward(WeaponType type) {
    const std::string id = _weaponsData->GetWeaponIdByType(type);
    _mapSave->AddInventoryRvWatchedData(id);
    // Before the inventory tells of the unlock, or this spot too would move on at once.
    HideOffer();
    // The gravity gun goes through neither the inventory nor the weapon mode; for it, only the
    // count and the event below tell of the payout.
    if (type != WeaponType::GravityGun) {
        _inventory->OnSelectedWeaponFromOffer(id);
        if (!_inventory->IsOpened())
            _weaponMode->ChangeStateTo(WeaponModeState::EnabledShown, false);
    }
    // Stopping the earlier wait keeps at most one renewal pending.
    _showNewOfferDelayedRoutine.Stop();
    _showNewOfferDelayedRoutine = StartRoutine(ShowNewOfferDelayed());
    // Lets other enabled spots that show the same weapon move on at once, while this one stays
    // empty for its 10 seconds.
    WeaponUnlocked.Raise(type, GetObject().Id());
}

// Entering during the wait is ignored, and the trigger reports entries only, so the player must
// step out and in again. Real time keeps the wait independent of the game's time scale.
engine::Routine WeaponOfferSpot::EnableOfferDelayed() {
    constexpr float ArmingSeconds = 1.5f;
    co_await engine::RealSeconds(ArmingSeconds);
    _offerEnabled = true;
}

engine::Routine WeaponOfferSpot::ShowNewOfferDelayed() {
    constexpr float RenewalSeconds = 10;
    co_await engine::RealSeconds(RenewalSeconds);
    TryShowOtherWeaponOffer();
}

} // namespace Code::Logic
