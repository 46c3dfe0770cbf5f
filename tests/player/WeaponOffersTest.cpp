/*
 * Walks the hero into the weapon offer spots of the town, plays or closes the ad that opens, and
 * checks which weapon he holds and what the spots offer next. A spot stays the same object while
 * its offer changes, so tests find it once by weapon and keep the reference. An offer passes from
 * armed to won, then to empty, and about ten seconds later to the next weapon, until none are
 * left.
 */
#include "player/Armed.h"

#include "frame/staticdata/StaticDataService.h"
#include "player/offers/WeaponOfferSpot.h"
#include "ui/weapons/WeaponButtonsBottomUI.h"

namespace support {
namespace {

using namespace Code::Logic;
using Code::Services::IStaticDataService;
using engine::Vec3;

/// The offer spots of the town square.
class WeaponOffers : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        StartQuietTown();
        Player().Wait(2);
    }

    // Gives null when no spot offers the weapon. Callers that dereference the result at once must
    // therefore ask for one that is on offer.
    WeaponOfferSpot* SpotWith(WeaponType type) {
        const auto spots = GetScene().FindAll<WeaponOfferSpot>();
        const auto found = std::ranges::find(spots, type, &WeaponOfferSpot::OfferedWeapon);
        return found == spots.end() ? nullptr : *found;
    }

    void StepInto(const WeaponOfferSpot& spot) {
        const Vec3 place = spot.GetObject().Position();
        // Sets him down outside first, so that he enters the spot on foot even if he was already
        // standing in it.
        Teleport(place - Vec3(0, 0, 3));
        WalkTo(place, [&] { return StandIns().IsAdShowing(); });
    }
};

TEST_F(WeaponOffers, EveryOfferIsWonByOneAdAndThenAllSpotsAreEmpty) {
    const auto& spot = *SpotWith(WeaponType::Bazooka);
    std::vector<WeaponType> won;
    const auto listening =
        WeaponOfferSpot::WeaponUnlocked.Subscribe([&](WeaponType type, int) { won.push_back(type); });
    // The wait of 12 seconds at the end of each round must outlast the ten that a won spot stays
    // empty. If it were shorter, the loop would read None between two offers and stop early.
    while (spot.OfferedWeapon() != WeaponType::None) {
        const WeaponType offered = spot.OfferedWeapon();
        SCOPED_TRACE(engine::EnumName(offered));
        StepInto(spot);
        WatchAd();
        // A failure here ends the test, since an offer that is never won would keep the loop going
        // for good.
        ASSERT_EQ(HeldBy(Hero()), offered);
        EXPECT_EQ(Player().CanTap("GrabButton"), offered == WeaponType::GravityGun);
        EXPECT_EQ(Player().CanTap("FireButton"), offered != WeaponType::GravityGun);
        EXPECT_EQ(SpotWith(offered), nullptr);
        Player().Wait(12);
    }
    // Compared with the whole list in any order, which catches a weapon won twice as well as one
    // never offered.
    EXPECT_THAT(won, testing::UnorderedElementsAreArray(Get<IStaticDataService>().WeaponTypes()));
    for (const WeaponOfferSpot* other : GetScene().FindAll<WeaponOfferSpot>())
        EXPECT_EQ(other->OfferedWeapon(), WeaponType::None);
}

TEST_F(WeaponOffers, AWonSpotStaysEmptyForTenSecondsBeforeItOffersTheNext) {
    const auto& spot = *SpotWith(WeaponType::SCAR);
    StepInto(spot);
    WatchAd();
    ASSERT_EQ(HeldBy(Hero()), WeaponType::SCAR);
    // WaitUntil returns the seconds it took, so this checks the length of the pause and not just
    // its end.
    EXPECT_NEAR(Player().WaitUntil([&] { return spot.OfferedWeapon() != WeaponType::None; }, 12, "the next offer"), 10,
                0.2);
    EXPECT_NE(spot.OfferedWeapon(), WeaponType::SCAR);
}

TEST_F(WeaponOffers, AnAdThatIsClosedEarlyLeavesTheOfferArmed) {
    const auto& spot = *SpotWith(WeaponType::SCAR);
    StepInto(spot);
    CloseAd();
    EXPECT_EQ(HeldBy(Hero()), WeaponType::None);
    // He has to leave and come back, and the same offer must open an ad again.
    StepInto(spot);
    WatchAd();
    EXPECT_EQ(HeldBy(Hero()), WeaponType::SCAR);
}

TEST_F(WeaponOffers, AnUnlockElsewhereMovesTheSpotOnAndItsNewOfferWaitsBeforeItIsArmed) {
    SelectItem(Code::UI::InventoryTabType::Weapons, "SCAR");
    CloseInventory();
    EXPECT_EQ(SpotWith(WeaponType::SCAR), nullptr);

    const auto& spot = *SpotWith(WeaponType::GravityGun);
    // Puts him on the spot at the very moment of the unlock, so the new offer appears under his
    // feet. It must not open an ad on someone who is already standing there.
    const auto listening = Code::UI::WeaponButtonsBottomUI::UnlockedGGunRV.Subscribe(
        [&] { Hero().SetPosition(spot.GetObject().Position() + Vec3(0, 0.3f, 0)); });
    Player().Tap("PushingGunButton");
    WatchAd();
    EXPECT_EQ(SpotWith(WeaponType::GravityGun), nullptr);
    Player().Wait(2);
    EXPECT_FALSE(StandIns().IsAdShowing());
    // Walking in from outside does open it, which shows that the offer was only waiting and not
    // dead.
    StepInto(spot);
    EXPECT_TRUE(StandIns().IsAdShowing());
}

} // namespace
} // namespace support
