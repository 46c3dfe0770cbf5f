/*
 * Plays the assembled game on the meadow map to check how guns aim, fire, keep their delay, reach
 * and do damage. Targets are placed relative to the hero, the gun is drawn through the weapon
 * service or the inventory, and shots come from touches on the fire button. The results are read
 * from the targets' health, the scene's objects and two class-wide events. Game time moves only
 * when the driver runs frames, so the waits between taps decide which of them fall inside a gun's
 * delay.
 */
#include "player/Armed.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/camera/PlayerCamera.h"
#include "player/damage/AreaDamageService.h"
#include "player/damage/BotCharacterDamagable.h"
#include "player/weapons/RocketProjectile.h"
#include "player/weapons/WeaponModeService.h"

namespace support {
namespace {

using namespace Code::Logic;
using Code::Services::IStaticDataService;
using engine::Vec3;
using testing::ElementsAre;

/// A target that stays where it is when it dies.
struct Dummy final : engine::Component, IMortalCharacter {
    void OnDied(Vec3) override {}
};

/// The player on the meadow.
class Weapons : public Play {
protected:
    // Play::SetUp must come first, as it builds the engine and driver that the rest uses. That
    // engine is new for each test, so the component and the template have to be registered again
    // each time.
    void SetUp() override {
        Play::SetUp();
        StartMap(MapType::Meadow);
        GetEngine().GetRegistry().AddAs<Dummy>("Dummy");
        // Two trigger colliders sit on one object, so a blast can meet the same target twice. With
        // 300 health it survives one hit of 200.
        GetEngine().GetContent().Define("Target", "template", R"({"layer": "Character", "components": {
            "SphereCollider": {"trigger": true}, "BoxCollider": {"trigger": true, "size": 0.5},
            "Health": {"_maxHealth": 300}, "Dummy": {}, "BotCharacterDamagable": {}}})");
    }

    // Equips through the service, not the inventory screen, and runs 30 frames before it reads the
    // current weapon. The reference is to the gun held at that moment, so fetch it anew after
    // another draw.
    BaseWeapon& Draw(const std::string& id) {
        Get<IWeaponModeService>().EquipWeapon(id);
        Get<IWeaponModeService>().ChangeStateTo(WeaponModeState::EnabledShown, false);
        Player().Wait(0.5);
        return *Hero().WeaponsService()->CurrentWeapon();
    }
};

TEST_F(Weapons, EveryGunPointsAheadAndFlashesAtTheEndOfItsBarrel) {
    for (const auto& item : Get<IStaticDataService>().WeaponsDataWithoutGGun()) {
        if (!item.Prefab)
            continue;
        SCOPED_TRACE(item.ID);
        const engine::Object& gun = Draw(item.ID).GetObject();
        LookAt(HeroPosition() + Vec3(0.5f, 1.8f, 100));
        Player().Wait(0.3);
        EXPECT_LT(engine::AngleBetween(gun.Forward(), HeroCamera().GetObject().Forward()), 5);
        const engine::Object& flash = *gun.Find("Flash1");
        // The hero was told to look at a point 100 ahead and only 0.5 aside, so the gun lies
        // almost along z and the largest z of its bounds is the muzzle.
        EXPECT_NEAR(flash.Position().z, gun.Require<engine::Renderer>().WorldBounds().max.z, 0.08f);
        // A tap runs two frames, press and lift, and the flash must still be on after them. The 18
        // frames of the next wait must see it go out.
        Player().Tap("FireButton");
        EXPECT_TRUE(flash.ActiveSelf());
        Player().Wait(0.3);
        EXPECT_FALSE(flash.ActiveSelf());
    }
}

TEST_F(Weapons, AHeldTriggerFiresOncePerDelayAndEachNewGunCountsAsUsedOnce) {
    std::vector<WeaponType> used;
    // OnShot belongs to the class and not to one gun, so this single subscription hears every gun
    // drawn below.
    const auto listening = BaseWeapon::OnShot.Subscribe([&](WeaponType type) { used.push_back(type); });
    const engine::Object& target = GetScene().Instantiate("Target", HeroPosition() + Vec3(0, 2, 12));
    const Health& health = target.Require<Health>();
    const float damage = Draw("Revolver").Damage();
    LookAt(target.Position());
    Player().HoldFor("FireButton", 1.5);
    // Three shots fit into the hold of 90 frames: at once, after one delay and after two. That
    // puts the delay above 0.5 s and at about 0.75 s at most, so the tap right after the release
    // comes too early for a fourth.
    EXPECT_EQ(health.CurrentHealth(), 300 - 3 * damage);
    Player().Tap("FireButton");
    Player().Wait(1);
    EXPECT_EQ(health.CurrentHealth(), 300 - 3 * damage) << "tapping is no way round the delay";

    for (const char* id : {"Bazooka", "Revolver"}) {
        Draw(id);
        Player().Tap("FireButton");
    }
    // The first drawing of the revolver gives one entry despite its three shots, and drawing it
    // again gives the second. The Bazooka's tap between them adds none.
    EXPECT_THAT(used, ElementsAre(WeaponType::Revolver, WeaponType::Revolver));
}

TEST_F(Weapons, PuttingAGunAwayAndDrawingItAgainDoesNotCutItsDelayShort) {
    const engine::Object& target = GetScene().Instantiate("Target", HeroPosition() + Vec3(0, 2, 12));
    const Health& health = target.Require<Health>();
    SelectItem(Code::UI::InventoryTabType::Weapons, "Revolver");
    CloseInventory();
    const float damage = Hero().WeaponsService()->CurrentWeapon()->Damage();
    LookAt(target.Position());
    Player().Tap("FireButton");
    // The first press puts the gun away and the second draws it. Each takes three frames, so only
    // about 0.1 s passes and the delay of the first shot is still running.
    for (int press = 0; press < 2; ++press) {
        Player().Tap("GunButton");
        Player().Step();
    }
    ASSERT_EQ(HeldBy(Hero()), WeaponType::Revolver);
    Player().Tap("FireButton");
    EXPECT_EQ(health.CurrentHealth(), 300 - damage);
    Player().Wait(0.7);
    Player().Tap("FireButton");
    EXPECT_EQ(health.CurrentHealth(), 300 - 2 * damage) << "the delay ends while the gun is out";
}

TEST_F(Weapons, AShotMarksTheGroundAndReachesNoFurtherThanItsRange) {
    Draw("Revolver");
    const Vec3 spot = HeroPosition() + Vec3(0, 0, 8);
    LookAt(spot);
    Player().Tap("FireButton");
    const engine::Object* impact = GetScene().Find("BulletImpactConcrete");
    ASSERT_NE(impact, nullptr) << "no mark where the shot met the ground";
    EXPECT_LT(glm::distance(impact->Position(), spot), 0.5f);
    EXPECT_LT(engine::AngleBetween(impact->Forward(), engine::axis::Up), 5)
        << "the mark faces along the ground's normal";

    // The target hangs in the air, clear of the ground. It is then moved along the line from the
    // camera through its old place, so the aim still holds and only the distance changes: 119 must
    // be hit and 121.5 must not.
    for (const auto& [distance, hurt] : {std::pair{119.f, true}, {121.5f, false}}) {
        SCOPED_TRACE(distance);
        engine::Object& target = GetScene().Instantiate("Target", HeroPosition() + Vec3(0, 20, 60));
        LookAt(target.Position());
        const Vec3 camera = HeroCamera().GetCamera().GetObject().Position();
        target.SetPosition(camera + engine::Normalized(target.Position() - camera) * distance);
        Player().Wait(0.7);
        Player().Tap("FireButton");
        EXPECT_EQ(target.Require<Health>().CurrentHealth() < 300, hurt);
        target.Destroy();
    }
}

TEST_F(Weapons, ARocketPassesThePlayerAndTriggersButNotACharacterAndLastsFourSeconds) {
    GetEngine().GetContent().Define("Zone", "template", R"({"components": {"SphereCollider": {"trigger": true}}})");
    const Vec3 chest = HeroPosition() + Vec3(0, 1, 0);
    GetScene().Instantiate("Zone", chest + Vec3(0, 0, 3));
    const engine::Object& target = GetScene().Instantiate("Target", chest + Vec3(0, 0, 12));
    Draw("Bazooka");
    Player().Tap("FireButton");
    engine::Ref rocket = GetScene().FindFirst<RocketProjectile>();
    // The rocket is put 2 behind the hero's chest, so its way leads through the hero, then the
    // zone at 3, and ends at the target at 12. It must be gone after a single frame, with 200 of
    // the target's 300 health lost.
    rocket->GetObject().SetPosition(chest - Vec3(0, 0, 2));
    rocket->Launch({0, 0, 80});
    Player().Step();
    EXPECT_FALSE(rocket);
    EXPECT_EQ(target.Require<Health>().CurrentHealth(), 100);

    LookAt(chest + Vec3(0, 50, 50));
    Player().Wait(2);
    Player().Tap("FireButton");
    rocket = GetScene().FindFirst<RocketProjectile>();
    // This rocket is aimed at the sky to meet nothing. The tap has already run up to two frames of
    // its flight, about 0.03 s, which the tolerance of 0.1 covers.
    EXPECT_NEAR(Player().WaitUntil([&] { return !rocket; }, 5), 4, 0.1);
}

TEST_F(Weapons, ABlastHurtsEachReceiverOnceAndCountsOnlyThoseItKills) {
    const Vec3 centre = HeroPosition() + Vec3(0, 1, 20);
    const Health& inside = GetScene().Instantiate("Target", centre + Vec3(6, 0, 0)).Require<Health>();
    const Health& outside = GetScene().Instantiate("Target", centre + Vec3(7, 0, 0)).Require<Health>();
    Player().Step();
    int kills = 0;
    const auto listening = AreaDamageService::KilledCharacter.Subscribe([&] { ++kills; });
    struct Blast {
        bool shockWave;
        float healthLeft;
        int kills;
    };
    // Without a shock wave the target keeps its 300. The next blast takes 200 once, not once per
    // collider, and the third stops at 0 and counts the kill. The fourth hits a body that is dead
    // already, so the count stays at 1.
    for (const Blast blast : {Blast{false, 300, 0}, {true, 100, 0}, {true, 0, 1}, {true, 0, 1}}) {
        AreaDamageService(GetEngine()).AreaDamage(centre, 6, 200, blast.shockWave);
        EXPECT_EQ(inside.CurrentHealth(), blast.healthLeft);
        EXPECT_EQ(kills, blast.kills);
    }
    EXPECT_EQ(outside.CurrentHealth(), 300);
}

} // namespace
} // namespace support
