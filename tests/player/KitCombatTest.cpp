/*
 * Plays the shooter kit through key presses, shots and direct calls, and checks the ammo counts,
 * damage, ricochets, blasts, drops, HUD and pause menu that come of them. Two tests check plain
 * arithmetic without a scene. The others share a fixture that sets a Shooter on the running game
 * and can define and place throwaway objects from JSON. Tests with a table of cases run them one
 * after another in the same scene, so what one case leaves behind is still there for the next.
 */
#include "support/game/Shooter.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "player/kit/hud/HudElements.h"
#include "player/kit/input/GWKInputManager.h"
#include "player/kit/input/GameSettings.h"
#include "player/kit/projectiles/Ballistics.h"
#include "player/kit/projectiles/Explosion.h"
#include "player/kit/projectiles/HitEffect.h"
#include "player/kit/projectiles/Projectile.h"
#include "player/kit/utils/GWKMath.h"
#include "player/kit/weapons/AmmoBackpack.h"
#include "player/kit/weapons/Firearms.h"

#include <set>

namespace support {
namespace {

using namespace Gunwright;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

class KitCombat : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        // The Shooter is built from the engine and the player, so it is made after the base class
        // has set them up; the optional leaves it empty until then.
        _shooter.emplace(GetEngine(), Player());
    }

    // Defines a one-off template from the JSON and places an instance of it. The counter gives
    // each template its own path, Made0, Made1 and so on, so two objects made in one test never
    // share a definition. The default place is 50 up, which is why the tests below count their
    // heights from 50.
    engine::Object& Make(std::string json, Vec3 position = {0, 50, 0}, engine::Quat rotation = {}) {
        const std::string path = fmt::format("Made{}", _madeCount++);
        GetEngine().GetContent().Define(path, "template", std::move(json));
        return GetScene().Instantiate(path, position, rotation);
    }

    std::optional<Shooter> _shooter;
    int _madeCount = 0;
};

TEST(KitArithmetic, HalvesGoToTheEvenNeighbour) {
    // A plain round-half-up would fail on 0.5 and 2.5, giving 1 and 3. The last pair is just past
    // the half and must still go to the nearest number.
    for (const auto& [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.51f, 3}})
        EXPECT_EQ(GWKMath::RoundToInt(value), rounded) << value;
}

TEST(KitArithmetic, FlightFollowsGravityAndDrag) {
    // Level under drag alone, v = v0 / (1 + k v0 t) and x = ln(1 + k v0 t) / k. Falling, v = w tanh(g t / w) and
    // y = w² / g ln cosh(g t / w), with w = sqrt(g / k).
    struct Case {
        Vec3 velocity, gravity;
        int steps;
        Vec3 position, finalVelocity;
    };
    // The figures follow from a step of 0.02 s and k = 0.012. One step gives 75 / (1 + 0.012 * 75
    // * 0.02) = 73.674, and fifty steps, a full second, give 75 / 1.9 = 39.474. Any error that
    // builds up from step to step shows in the fifty-step cases.
    for (const Case& c : {Case{{0, 0, 75}, {}, 1, {0, 0, 1.4867f}, {0, 0, 73.674f}},
                          {{75, 0, 0}, {}, 50, {53.488f, 0, 0}, {39.474f, 0, 0}},
                          {{}, {0, -9.81f, 0}, 50, {0, -4.812f, 0}, {0, -9.442f, 0}}}) {
        Ballistics::Flight flight{{}, c.velocity};
        for (int step = 0; step < c.steps; ++step)
            flight = Ballistics::Advance(flight, c.gravity, engine::Clock::PhysicsStep);
        EXPECT_THAT(flight.position, IsNear(c.position, 0.01f));
        EXPECT_THAT(flight.velocity, IsNear(c.finalVelocity, 0.01f));
    }
}

TEST_F(KitCombat, ArmourAndDifficultyScaleDamage) {
    using enum EDifficultyLevel;
    struct Case {
        const char* armour;
        EDifficultyLevel level;
        float damage;
        int toCharacter, toPlayer;
    };
    // The two Heavy cases pin down the rounding as well as the factor: 5 and 7 halve to 2.5 and
    // 3.5, which go to the even neighbours 2 and 4. A harder level works in opposite directions,
    // weakening hits on characters and strengthening those on the player, as the 80 and 120 at
    // Hard show.
    for (const Case& c : {Case{"Medium", Normal, 25, 16, 25},
                          {"Lite", Easy, 10, 10, 7},
                          {"None", Hard, 100, 80, 120},
                          {"Ultra", Delta, 100, 26, 135},
                          {"Heavy", Normal, 5, 2, 5},
                          {"Heavy", Normal, 7, 4, 7},
                          {"None", Extreme, 3, 2, 4}}) {
        // Set before either call, because both results depend on the level.
        GameSettings::Of(GetEngine()).DifficultyLevel = c.level;
        const auto json = fmt::format(R"({{"components": {{"Character": {{"armorType": "{}"}}}}}})", c.armour);
        EXPECT_EQ(Make(json).Require<Character>().CalcDamage(c.damage), c.toCharacter) << c.armour << c.damage;
        EXPECT_EQ(_shooter->Hero().CalcDamage(c.damage), c.toPlayer) << c.armour << c.damage;
    }
}

TEST_F(KitCombat, ReloadingMovesWhatFitsAndWhatThereIs) {
    struct Case {
        int loaded, reserve;
        const char* after;
    };
    // A reload moves the smaller of the free room and the reserve: with 28 loaded there is room
    // for 2, so 5 in reserve become 3. The 500 shows the cap on the reserve, since 30 loaded and
    // 90 left make 120. The last two cases move nothing, one for want of room and one for want of
    // rounds.
    for (const Case& c : {Case{28, 5, "30/3"}, {0, 5, "5/0"}, {0, 500, "30/90"}, {30, 5, "30/5"}, {7, 0, "7/0"}}) {
        _shooter->Weapons().CurrentFirearm()->SetCurrentAmmo(c.loaded);
        _shooter->Hero().GetAmmoBackpack()->SetCurrentAmmo("Rounds", c.reserve);
        // The counts were set directly, so the display is brought up to date by hand.
        _shooter->Weapons().UpdateHud();
        _shooter->Press("R");
        EXPECT_EQ(_shooter->Ammo(), c.after);
    }
    // An unknown ammo name counts as not empty, and it is reported as an error as well.
    EXPECT_FALSE(_shooter->Hero().GetAmmoBackpack()->IsEmpty("Peas"));
    EXPECT_FALSE(_shooter->Weapons().PickupWeapon("Sling", true, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre("Incorrect ammo name: Peas", "ERR: incorrect weapon name: Sling"));
}

TEST_F(KitCombat, ABurstThatRunsDryPutsTheWeaponAway) {
    _shooter->Weapons().CurrentFirearm()->SetCurrentAmmo(2);
    // With no reserve the two loaded rounds cannot be topped up, so the burst has to stop short
    // and the hand must pass to the weapon at index 1.
    _shooter->Hero().GetAmmoBackpack()->SetCurrentAmmo("Rounds", 0);
    _shooter->Press("B");
    EXPECT_EQ(_shooter->HoldFire(0.3).size(), 2u);
    EXPECT_EQ(_shooter->Weapons().WeaponIndex(), 1);
}

TEST_F(KitCombat, AKeptWeaponStaysInHandAndOthersAreDroppedForIt) {
    for (const char* key : {"1", "3", "9"})
        _shooter->Press(key);
    EXPECT_EQ(_shooter->Weapons().WeaponIndex(), 0);
    for (const char* key : {"4", "G", "4", "G", "4", "G"})
        _shooter->Press(key);
    // After three rounds of the same two keys there is one Crossbow and one Rifle among the items,
    // so repeating them neither copies a dropped weapon nor loses it.
    EXPECT_EQ(_shooter->Items("Crossbow").size(), 1u);
    EXPECT_EQ(_shooter->Items("Rifle").size(), 1u);
    EXPECT_TRUE(_shooter->Thing("Weapons/Knife").ActiveSelf());
    EXPECT_FALSE(_shooter->Thing("Weapons/Rifle").ActiveSelf());
}

TEST_F(KitCombat, NothingIsFiredWhileRunningOrAgainstAWall) {
    Player().HoldKey("LeftShift");
    Player().Wait(0.1);
    EXPECT_THAT(_shooter->HoldFire(0.1), IsEmpty());
    // Running has to end here, or the second half would pass because of it and not because of the
    // wall.
    Player().ReleaseKey("LeftShift");

    _shooter->StandAt({3, 0, 17});
    _shooter->Press(Shooter::Zoom);
    EXPECT_EQ(_shooter->Eye().Lens().FieldOfView(), 40) << "a click leaves him zoomed";
    // W stays down to the end of the test, so he is still pressed against the wall when he tries
    // to fire. Walking up to it also takes the zoom back from 40 to 60.
    Player().HoldKey("W");
    Player().Wait(2.5);
    EXPECT_EQ(_shooter->Eye().Lens().FieldOfView(), 60);
    EXPECT_THAT(_shooter->HoldFire(0.1), IsEmpty());
}

TEST_F(KitCombat, TheSubWeaponFiresARocket) {
    _shooter->Press("Q");
    EXPECT_EQ(_shooter->Ammo(), "1/0");
    _shooter->ShootAt({0, 1, 7});
    // Gives the rocket time to fly and burst, but not so long that the Explosion object has gone
    // from the scene.
    Player().Wait(0.2);
    EXPECT_NE(GetScene().FindFirst<Explosion>(), nullptr);
    EXPECT_LT(_shooter->HealthOf("Dummy"), 30);
}

TEST_F(KitCombat, ABulletGlancesOffOnlyAtAShallowAngleAndLosesAQuarterOfItsSpeed) {
    // The floor is 4 thick around a centre 2 below its origin, so its top lies at exactly 50.
    Make(R"({"components": {"BoxCollider": {"center": [0, -2, 0], "size": [40, 4, 40]}}})");
    // A trigger sheet from 50.01 to 50.03, which the bullet crosses before it meets the floor. It
    // must neither turn the bullet nor use up one of its impacts.
    Make(R"({"components": {"BoxCollider": {"trigger": true, "size": [40, 0.02, 40]}}})", {0, 50.02f, 0});
    struct Case {
        float pitch;
        int maxImpacts;
        bool fliesOn;
    };
    // The limit lies between 44 and 46 degrees from the surface. The last case has a shallow angle
    // but one impact allowed, so the hit that would have glanced ends the flight.
    for (const Case& c : {Case{10, 2, true}, {44, 2, true}, {46, 2, false}, {10, 1, false}}) {
        // No gravity, a certain ricochet and no dispersion leave a single possible path, which can
        // be compared with a computed one.
        const auto json = fmt::format(R"({{"components": {{"Projectile": {{"gravityPower": 0, "maxImpacts": {},
            "decalObject": "KitRange/Shots/Mark", "generic": {{"ricochetChance": 1, "ricochetDispersion": 0}}}}}}}})",
                                      c.maxImpacts);
        const engine::Ref bullet = Make(json, {0, 50.1f, 0}, engine::Euler(c.pitch, 0, 0)).Require<Projectile>();
        bullet->OnSpawn(engine::LayerMask::Of(0), nullptr, 0, 0);
        const Vec3 launch = bullet->Velocity();
        // Drag slows the bullet before it hits, so the bounce is measured against the speed after
        // one physics step and not the launch speed. This holds while the hit falls within the
        // first step: from 0.1 above the floor at 10 degrees the way is 0.1 / sin 10, about 0.58.
        const Vec3 arrival = Ballistics::Advance({{}, launch}, {}, engine::Clock::PhysicsStep).velocity;
        // The bullet may be destroyed during the wait; the Ref then reads as null, and testing it
        // first keeps Velocity from being called on it.
        Player().WaitUntil([&] { return !bullet || bullet->Velocity() != launch; }, 1);
        ASSERT_EQ(bullet != nullptr, c.fliesOn) << c.pitch;
        if (bullet) {
            // A glance turns the vertical part round and keeps three quarters of each component.
            EXPECT_THAT(bullet->Velocity(), IsNear(arrival * Vec3(0.75f, -0.75f, 0.75f), 0.05f));
        }
    }
}

TEST_F(KitCombat, AnExplosionFallsOffWithDistanceAndSparesWhatIsCovered) {
    struct Case {
        Vec3 place;
        int damage;
    };
    // Damage fades evenly from 100 to nothing at 10, measured to the near face of a box one unit
    // wide. At 3 the face is 2.5 away, which leaves 75; at 8 it is 7.5 away, which leaves 25; at
    // 10.5 it is exactly 10 away. The box at 6 would take 45, but the one at 3 stands in front of
    // it.
    const std::array cases{Case{{0, 0, 0}, 100}, Case{{3, 0, 0}, 75}, Case{{0, 0, -8}, 25}, Case{{0, 10.5f, 0}, 0},
                           Case{{6, 0, 0}, 0}};
    const Vec3 center{0, 50, 0};
    std::vector<HealthGunwright*> targets;
    // All the targets must stand before the blast, for one shields another. Their 200 health
    // outlasts the full 100, so the pointers kept here stay good.
    for (const Case& c : cases)
        targets.push_back(
            &Make(R"({"components": {"BoxCollider": {}, "HealthGunwright": {"currentHealth": 200}}})", center + c.place)
                 .Require<HealthGunwright>());
    GetScene().Instantiate("KitRange/Shots/Blast", center).Require<Explosion>().DoExplode(nullptr);
    for (std::size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(200 - targets[index]->CurrentHealth(), cases[index].damage) << index;
}

TEST_F(KitCombat, DropsComeByChanceEvenAfterTheBodyHasGone) {
    GetEngine().GetContent().Define("Never", "template", R"({"components": {"Pickup": {"dropChance": 0}}})");
    const engine::Ref body = Make(R"({"components": {"HealthGunwright": {"spawnObjectsDelay": 0.5,
        "deathDrops": ["Never", "KitRange/Items/Medkit"]}}})");
    body->Require<HealthGunwright>().Kill();
    Player().Step();
    EXPECT_FALSE(body);
    // The body went within one step, yet its drops are due only after half a second, so they have
    // to be timed by something that outlives it.
    Player().Wait(0.6);
    EXPECT_EQ(_shooter->Items("Medkit").size(), 1u);
    EXPECT_THAT(_shooter->Items("Never"), IsEmpty());
}

TEST_F(KitCombat, ThePlayerFeelsHardHitsAndDiesWithHisWeaponsGone) {
    const auto pain = [&] { return _shooter->Thing("Pain").Require<engine::Image>().GetColor().a; };
    PlayerCharacter& hero = _shooter->Hero();
    // Both hits have the same value, so it is the type alone that decides whether the screen shows
    // pain.
    hero.TakeDamage({.value = 5, .type = EDamageType::Explosion});
    EXPECT_EQ(pain(), 0);
    hero.TakeDamage({.value = 5, .type = EDamageType::Impact});
    EXPECT_GT(pain(), 0);
    Player().Wait(1.1);
    EXPECT_EQ(pain(), 0);

    hero.TakeDamage({500});
    EXPECT_EQ(Player().TextOf("Health"), "0");
    EXPECT_FALSE(_shooter->Thing("Weapons").ActiveSelf());
    EXPECT_THAT(_shooter->HoldFire(0.1), IsEmpty());
    // Once he is dead the pause key must no longer bring up the menu.
    Player().PressKey("P");
    EXPECT_FALSE(Player().IsShown("Resume"));
}

TEST_F(KitCombat, ThePauseMenuStopsTheGameAndChangesSettings) {
    const auto& input = GetEngine().Get<engine::Input>();
    EXPECT_TRUE(input.CursorLocked());
    Player().PressKey("P");
    EXPECT_FALSE(input.CursorLocked());
    EXPECT_THAT(_shooter->HoldFire(0.1), IsEmpty());
    EXPECT_EQ(Player().TextOf("Difficulty"), "Normal");
    Player().Tap("Difficulty");
    Player().Shot("KitMenu");
    Player().Tap("Difficulty/Extreme");
    EXPECT_EQ(GameSettings::Of(GetEngine()).DifficultyLevel, EDifficultyLevel::Extreme);
    EXPECT_EQ(Player().TextOf("Difficulty"), "Extreme");
    // Choosing a level must also close the list, so its other entries are no longer shown.
    EXPECT_FALSE(Player().IsShown("Difficulty/Easy"));
    Player().Tap("Indication");
    Player().Tap("Indication/OFF");
    Player().Tap("Resume");

    _shooter->ShootAt({0, 1, 7});
    // Proves that the shot landed after the game was resumed. Without it the hidden hit marker
    // below could just as well mean a miss.
    EXPECT_EQ(_shooter->HealthOf("Dummy"), 88);
    EXPECT_EQ(_shooter->Thing("HitMarker").Require<engine::Image>().GetColor().a, 0);
    EXPECT_TRUE(input.CursorLocked());
}

TEST_F(KitCombat, AMarkShowsAnyCellOfItsSheet) {
    GetEngine().GetContent().Define("Sheet", "template", R"({"extends": "KitRange/Shots/Mark",
        "components": {"HitEffect": {"framesX": 3, "framesY": 2}}})");
    engine::Object& wall = Make(R"({"components": {"BoxCollider": {}}})");
    const auto hit =
        GetEngine().Get<engine::Physics>().Raycast({wall.Position() + Vec3(0, 2, 0), engine::axis::Down}, 2);
    ASSERT_TRUE(hit);
    // Each mark picks its cell by chance. If the six cells are equally likely, the odds that 60
    // marks leave one out are about 6 * (5/6)^60, or one in ten thousand.
    for (int shot = 0; shot < 60; ++shot)
        HitEffect::SpawnHitEffect("Sheet", *hit, "", true, false);
    // A cell is noted as row * 10 + column, so the set reads 0 to 2 for the first row and 10 to 12
    // for the second, sorted and without repeats.
    std::set<int> cells;
    for (const auto* decal : wall.GetAllInChildren<engine::SpriteRenderer>())
        cells.insert(decal->Frame().y * 10 + decal->Frame().x);
    EXPECT_THAT(cells, ElementsAre(0, 1, 2, 10, 11, 12));
}

TEST_F(KitCombat, AScreenElementIsKeptSingle) {
    const GWKInputManager& input = _shooter->Hero().InputManager();
    HudElements* first = _shooter->Hero().Hud();
    const engine::Ref second = GetScene().Instantiate("KitRange/Hud/Hud");
    // With two elements in the scene the first is kept and returned, and the surplus one is marked
    // for destruction.
    EXPECT_EQ(input.SpawnSingleUIElement<HudElements>({}), first);
    EXPECT_TRUE(second->IsDoomed());
    first->GetObject().Destroy();
    // Both elements are doomed by now and no longer count, even though they may still be in the
    // scene. With no path to make a new one from, the call reports an error and returns null.
    EXPECT_EQ(input.SpawnSingleUIElement<HudElements>({}), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_NE(input.SpawnSingleUIElement<HudElements>("KitRange/Hud/Hud"), nullptr);
}

} // namespace
} // namespace support
