/*
 * Plays the weapon bar through taps, keys and drags in a running game and checks what the hero
 * then holds. Input goes in through Player(), and ExpectInHand then compares the hand with the
 * crosshair, the fire and grab buttons and the marks on the bar, so that none of them can drift
 * from the rest. The steps within a test build on each other: what a tap does depends on what is
 * already in hand.
 */
#include "player/Armed.h"

#include "actors/vehicles/Vehicle.h"
#include "engine/ui/Placement.h"
#include "player/camera/PlayerCamera.h"
#include "ui/weapons/WeaponBottomButton.h"

namespace support {
namespace {

using namespace Code::Logic;
using Code::UI::InventoryTabType;
using Code::UI::WeaponBottomButton;
using engine::Vec3;

/// The bar, and the fire and grab buttons above it.
class WeaponBar : public Play {
protected:
    const WeaponBottomButton& Button(const char* name) { return GetScene().Find(name)->Require<WeaponBottomButton>(); }

    /// The hand, the crosshair, the hold buttons and the bar's marks all agree on that weapon.
    void ExpectInHand(WeaponType type) {
        // Two frames pass before anything is read, so a caller can check straight after a tap.
        Player().Step(2);
        // At most one of the two is true: the gravity gun sets only the first, None sets neither,
        // and each other weapon counts as a gun.
        const bool gravityGun = type == WeaponType::GravityGun, gun = !gravityGun && type != WeaponType::None;
        EXPECT_EQ(HeldBy(Hero()), type);
        EXPECT_EQ(Player().IsShown("CrosshairCanvas/Dot"), gun || gravityGun);
        EXPECT_EQ(Player().CanTap("FireButton"), gun);
        EXPECT_EQ(Player().CanTap("GrabButton"), gravityGun);
        EXPECT_EQ(Button("GunButton").IsSelected(), gun);
        // The two marks add up as integers and the bool counts as 0 or 1, so exactly one is lit
        // with the gravity gun in hand and none otherwise. Two lit marks give 2 and fail.
        EXPECT_EQ(Button("PushingGunButton").IsSelected() + Button("SimpleGunButton").IsSelected(), gravityGun);
    }
};

TEST_F(WeaponBar, ItsButtonsTakeTurnsOnEveryMap) {
    using enum WeaponType;
    // Each row starts from the hand that the row before left. Tapping the button of what is held
    // puts it away, as in the first two rows. SwitchGravityGun empties the hand only if the
    // gravity gun is in it: a pistol stays. SimpleGunButton is tapped only after an odd number of
    // switches, first one and then three.
    const std::pair<const char*, WeaponType> steps[] = {
        {"GunButton", Pistol_01},        {"GunButton", None},
        {"SwitchGravityGun", None},      {"SimpleGunButton", GravityGun},
        {"GunButton", Pistol_01},        {"SwitchGravityGun", Pistol_01},
        {"SwitchGravityGun", Pistol_01}, {"SimpleGunButton", GravityGun},
        {"SimpleGunButton", None},       {"SimpleGunButton", GravityGun},
        {"SwitchGravityGun", None},      {"GunButton", Pistol_01}};
    for (const MapType map : {MapType::Airport, MapType::Fallowmere}) {
        StartMap(map);
        ExpectInHand(None);
        for (const auto& step : steps) {
            // The address of the element less that of the array gives the row's index. This works
            // only while step is a reference: a copy would lie outside the array.
            SCOPED_TRACE(&step - steps);
            Player().Tap(step.first);
            ExpectInHand(step.second);
        }
        QuitToMenu();
    }
}

TEST_F(WeaponBar, TheGravityGunComesBackAfterTheInventoryAndARideUnlessAGunWasChosen) {
    StartMap(MapType::Airport);
    Player().PressKey("3");
    Player().PressKey("2");
    OpenInventory();
    EXPECT_FALSE(Player().IsShown("WeaponBar"));
    // The open inventory empties the hand, so the gravity gun expected after closing must have
    // been remembered.
    EXPECT_EQ(HeldBy(Hero()), WeaponType::None);
    CloseInventory();
    ExpectInHand(WeaponType::GravityGun);

    EnterVehicle(PlaceVehicle("Hatchback", HeroPosition() + Vec3(4, 0, 0)));
    EXPECT_FALSE(Player().IsShown("WeaponBar") || Player().IsShown("GrabButton"));
    LeaveVehicle();
    ExpectInHand(WeaponType::GravityGun);

    // A gun chosen in the inventory takes the place of the remembered gravity gun, so closing the
    // window now gives the Revolver.
    SelectItem(InventoryTabType::Weapons, "Revolver");
    CloseInventory();
    ExpectInHand(WeaponType::Revolver);
}

TEST_F(WeaponBar, TheGravityGunStillWorksAfterDrawingAGunThatHeDoesNotHave) {
    StartMap(MapType::Airport);
    SelectItem(InventoryTabType::Weapons, "None");
    CloseInventory();
    // The order matters: the gravity gun is in hand when GunButton is tapped, and with "None"
    // selected there is no gun to replace it.
    for (const char* button : {"SwitchGravityGun", "SimpleGunButton", "GunButton"})
        Player().Tap(button);
    EXPECT_FALSE(Player().IsShown("GrabButton"));
    // This tap must draw the gravity gun again. If the bar still took it for held, the tap would
    // put it away instead.
    Player().Tap("SimpleGunButton");
    ExpectInHand(WeaponType::GravityGun);
}

TEST_F(WeaponBar, ThePushingGunCostsAnAdInEachNewGameAndIsKeptByASave) {
    _options.ads = sdk::AdSupply::For(sdk::AdsMode::None);
    Restart();
    StartQuietTown();
    // Empties the event list, so that ElementsAre below sees the tap's event and nothing from
    // starting the game.
    TakeEvents();
    Player().Tap("PushingGunButton");
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("GravityGunRVButtonClick"));
    ExpectInHand(WeaponType::None);

    _options.ads = {};
    Restart();
    StartQuietTown();
    Player().Tap("PushingGunButton");
    WatchAd();
    ExpectInHand(WeaponType::GravityGun);
    SaveGame();

    Restart();
    StartQuietTown();
    // A new game asks for the ad again although a save with the gun exists. Only loading that
    // save, below, takes the mark away.
    EXPECT_TRUE(Player().IsShown("PushingGunButton/AdMark"));
    QuitToMenu();
    LoadSavedMap();
    EXPECT_FALSE(Player().IsShown("PushingGunButton/AdMark"));
    Player().Tap("PushingGunButton");
    ExpectInHand(WeaponType::GravityGun);
}

TEST_F(WeaponBar, HeRunsTurnsAndFiresAtOnceAndAGunPutAwayStopsFiring) {
    StartMap(MapType::Airport);
    Player().Tap("GunButton");
    // Taken while the pistol is out and still read after it is put away and drawn again, so it
    // relies on the weapon's object living through that.
    const engine::Object& flash = *Hero().WeaponsService()->CurrentWeapon()->GetObject().Find("Flash1");
    const auto fires = [&] {
        bool seen = false;
        // Watches 30 frames but counts only the flash in frames 9 to 29, so one left over from an
        // earlier shot has time to go out.
        for (int frame = 0; frame < 30; ++frame, Player().Step())
            seen |= frame > 8 && flash.ActiveSelf();
        return seen;
    };
    const Vec3 start = HeroPosition(), view = HeroCamera().GetObject().Forward();
    // The stick and the fire button stay held while the view is dragged, so all three have to work
    // at once.
    Player().Push("Stick", {0, 1});
    Player().Hold("FireButton");
    Player().DragView({200, 0}, 0.5);
    EXPECT_TRUE(fires());
    EXPECT_GT(glm::distance(HeroPosition(), start), 3);
    EXPECT_GT(engine::AngleBetween(HeroCamera().GetObject().Forward(), view), 25);

    // The gun goes away with the fire button still held, and the release comes only afterwards.
    // Drawn again, it must not go on firing, and the F key then shows that it still can.
    Player().Tap("GunButton");
    Player().ReleaseAll();
    Player().Tap("GunButton");
    EXPECT_FALSE(fires());
    Player().HoldKey("F");
    EXPECT_TRUE(fires());
}

TEST_F(WeaponBar, NoControlOverlapsAnotherFromTabletToWidePhone) {
    StartMap(MapType::Airport);
    // A gun has to be in hand for the fire button to be on the screen.
    Player().Tap("GunButton");
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), {1280, 720}, {1680, 720}}) {
        Player().SetScreenSize(size);
        Player().Wait(0.5);
        std::vector<engine::Area> taken;
        for (const char* control : {"Stick", "GunButton", "PushingGunButton", "SwitchGravityGun", "FireButton",
                                    "JumpButton", "QuestsButton"}) {
            const engine::Area area = engine::Placement::Of(Player().Find(control)).Bounds();
            // Each control is compared with those before it, which covers every pair once: 21
            // pairs for seven controls at each size.
            for (const engine::Area& other : taken)
                EXPECT_TRUE(area.Intersection(other).IsEmpty()) << control << " at " << size.x;
            taken.push_back(area);
        }
    }
}

} // namespace
} // namespace support
