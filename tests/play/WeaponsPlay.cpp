/*
 * Fires, carries and picks up weapons as the player does, and checks the effect on health,
 * positions and the held weapon. Targets are placed at known distances, their health or position
 * is read before the shot or grab, and the change is compared afterwards. The gravity gun test
 * goes through its cases with two shared lambdas, one that starts a carry and one that checks it
 * has ended, so every grab there begins from a released button.
 */
#include "player/Armed.h"

#include "actors/vehicles/Vehicle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/LineRenderer.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/character/PlayerComponents.h"
#include "player/damage/Damagable.h"
#include "player/offers/WeaponOfferSpot.h"
#include "player/weapons/RocketProjectile.h"
#include "world/objects/PlacedObject.h"

namespace support {

using namespace Code::Logic;
using Code::Services::IStaticDataService;
using Code::UI::InventoryTabType;
using engine::Vec3;
using engine::axis::Up;

TEST_F(Play, FireEveryWeapon) {
    constexpr Vec3 Parked{1, 0, -8};
    StartQuietTown();
    // One wall serves every weapon. Switched on, it shields the car from the shot; switched off,
    // it leaves the line of fire open.
    engine::Object& wall = BuildWall(GetEngine(), {1, 0, -13});
    std::set<float> damages;
    for (const auto& item : Get<IStaticDataService>().WeaponsDataWithoutGGun()) {
        if (item.ID == "None" || item.ID == "Bazooka")
            continue;
        SCOPED_TRACE(item.ID);
        Vehicle& car = PlaceVehicle("Van", Parked, 90);
        SelectItem(InventoryTabType::Weapons, item.ID);
        CloseInventory();
        ASSERT_EQ(HeldBy(Hero()), IStaticDataService::WeaponTypeById(item.ID));
        const float damage = Hero().WeaponsService()->CurrentWeapon()->Damage(), whole = HealthOf(car);
        // A set, so weapons of equal damage count once: the 13 below is the number of different
        // damages, not of weapons.
        damages.insert(damage);
        Player().Wait(0.5);
        LookAt(Parked + Up);

        wall.SetActive(true);
        Player().Tap("FireButton");
        Player().Wait(2);
        EXPECT_EQ(HealthOf(car), whole);

        wall.SetActive(false);
        Player().Tap("FireButton");
        if (item.ID == "AK-74")
            Player().Shot("FiringAtACar");
        Player().Wait(0.2);
        // One tap must cost exactly one shot's damage. Each weapon gets a new car, so whole is
        // never lowered by the weapon before.
        EXPECT_EQ(HealthOf(car), whole - damage);
        car.Remove();
    }
    EXPECT_EQ(damages.size(), 13u);
}

TEST_F(Play, RocketBlast) {
    StartQuietTown();
    BuildWall(GetEngine(), {0, 0, 0});
    const Vehicle& left = PlaceVehicle("Bus", {-5.5f, 0, -3});
    const Vehicle& right = PlaceVehicle("Van", {5, 0, -2});
    const Vehicle& outside = PlaceVehicle("Van", {5, 0, -11});
    const float bus = HealthOf(left), van = HealthOf(right);
    SelectItem(InventoryTabType::Weapons, "Bazooka");
    CloseInventory();
    Player().Wait(0.5);
    LookAt({0, 1.5f, 0});

    Player().Tap("FireButton");
    const engine::Ref rocket = GetScene().FindFirst<RocketProjectile>();
    Player().Wait(0.35);
    Player().Shot("RocketInFlight");
    float furthest = -100;
    // The condition also records the rocket's z at each poll, and the Ref is tested first, so
    // furthest keeps the last place seen before the blast. A rocket that flies through the wall
    // ends the wait with a z above 0 and fails the range below; one already gone at the first poll
    // leaves -100 and fails it as well.
    Player().WaitUntil([&] { return !rocket || (furthest = rocket->GetObject().Position().z) > 0; }, 1, "the blast");
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(-1), testing::Lt(0)));
    Player().Wait(0.25);
    Player().Shot("RocketBlast");
    EXPECT_EQ(HealthOf(left), bus - 200);
    EXPECT_EQ(HealthOf(right), van - 200);
    // With the blast at z -0.5 this van is about 11.6 away, while the two damaged vehicles are
    // about 6 and 5.2 away. It is the same model as the right one, so van is its full health too.
    EXPECT_EQ(HealthOf(outside), van);
    EXPECT_EQ(HealthOf(Hero()), 100);
}

TEST_F(Play, GravityGun) {
    StartQuietTown();
    const IGGunModeService& gun = Get<Code::UI::IGravityGunUI>().GGunModeService();
    const auto& beam = Hero().GetObject().Find("Beam")->Require<engine::LineRenderer>();
    const auto grab = [&](const engine::Object& thing) {
        Player().Wait(0.5);
        LookAt(thing.Require<PlacedObject>().BoxCollider().WorldBounds().Center());
        Player().Hold("GrabButton");
        Player().Step();
        // On failure this leaves the lambda, so CurrentObject isn't dereferenced below with
        // nothing held.
        ASSERT_TRUE(gun.MovingObject());
        EXPECT_EQ(gun.CurrentObject()->GameObject(), &thing);
        EXPECT_TRUE(beam.IsActiveAndEnabled());
    };
    // The button is released last, after the checks, which shows that the carry ended by itself
    // and not because the player let go. It also leaves the button free for the next grab.
    const auto expectCarryEnded = [&] {
        Player().Step(2);
        EXPECT_FALSE(gun.MovingObject());
        EXPECT_FALSE(beam.IsActiveAndEnabled());
        EXPECT_EQ(GetScene().Find("GGunTarget"), nullptr);
        Player().Release("GrabButton");
    };

    Player().Tap("SwitchGravityGun");
    Player().Tap("SimpleGunButton");
    for (const auto& [tab, id] : {std::pair(InventoryTabType::Interior, "Sofa"),
                                  {InventoryTabType::Vehicles, "Hatchback"},
                                  {InventoryTabType::Buildings, "Cottage"}}) {
        SCOPED_TRACE(id);
        Teleport({-8, 0, -36});
        engine::Object& thing = Spawn(tab, id, Vec3(-8, 0, tab == InventoryTabType::Buildings ? -16 : -26));
        CloseInventory();
        grab(thing);
        const Vec3 from = thing.Position();
        LookAt(from + Vec3(8, 6, -2));
        Player().Wait(1);
        Player().Shot(std::string("Carrying") + id);
        EXPECT_GT(thing.Position().y, 1);
        const Vec3 carriedTo = thing.Position();
        Player().Release("GrabButton");
        Player().Wait(4);
        EXPECT_GT(thing.Position().x, from.x + 3);
        // Let go, the thing must come down within 1 of the point beneath where it was held, so
        // this gun drops without throwing.
        EXPECT_THAT(thing.Position(), IsNear(engine::Horizontal(carriedTo), 1));
        // After the drop only the building is kinematic; the sofa and the car are back under
        // physics.
        EXPECT_EQ(thing.Require<engine::RigidBody>().IsKinematic(), tab == InventoryTabType::Buildings);

        grab(thing);
        thing.Require<PlacedObject>().Remove();
        expectCarryEnded();
    }

    Teleport({0, 0, -34});
    engine::Object& sofa = Spawn(InventoryTabType::Interior, "Sofa", Vec3(0, 0, -24));
    CloseInventory();
    Player().Tap("SwitchGravityGun");
    EXPECT_EQ(HeldBy(Hero()), WeaponType::None);
    Player().Tap("PushingGunButton");
    WatchAd();
    grab(sofa);
    LookAt({0, 4, 0});
    Player().Wait(1);
    EXPECT_LT(glm::distance(sofa.Position(), HeroPosition()), 4.5f);
    Player().Shot("PushingGun");
    Player().Release("GrabButton");
    Player().Wait(4);
    // The sofa started at z -24 and was pulled to within 4.5 of the player at -34. Ending up
    // beyond -22 means the release threw it.
    EXPECT_GT(sofa.Position().z, -22);

    grab(sofa);
    OpenInventory();
    expectCarryEnded();
    CloseInventory();
    Player().Wait(3);
    grab(sofa);
    // Takes the full 100 health, so the carry is cut short by the player's death. Gravity must be
    // back on the sofa afterwards.
    Hero().GetPlayerComponents().Damagable->TakeDamage(100);
    expectCarryEnded();
    EXPECT_TRUE(sofa.Require<engine::RigidBody>().UseGravity());
}

TEST_F(Play, WeaponOffer) {
    const auto offered = [&] {
        std::vector<WeaponType> types;
        for (const WeaponOfferSpot* spot : GetScene().FindAll<WeaponOfferSpot>())
            types.push_back(spot->OfferedWeapon());
        return types;
    };
    StartQuietTown();
    const auto& spot = GetScene().Find("WeaponOffer3")->Require<WeaponOfferSpot>();
    ASSERT_EQ(spot.OfferedWeapon(), WeaponType::SCAR);
    const Vec3 place = spot.GetObject().Position();
    WalkTo(place + Vec3(-3, 0, -3));
    LookAt(place + Vec3(-2.5f, 1, 2));
    Player().Shot("WeaponOffer");

    WalkTo(place, [&] { return StandIns().IsAdShowing(); });
    WatchAd();
    EXPECT_EQ(HeldBy(Hero()), WeaponType::SCAR);
    EXPECT_TRUE(Player().CanTap("FireButton"));
    EXPECT_FALSE(Player().IsShown("InventoryActions"));
    EXPECT_EQ(spot.OfferedWeapon(), WeaponType::None);
    Player().Shot("WeaponOfferTaken");
    // WaitUntil gives back the time it took, so this checks that the next offer comes after 8.9 to
    // 10.1 seconds, not just before the limit of 11.
    EXPECT_NEAR(Player().WaitUntil([&] { return spot.OfferedWeapon() != WeaponType::None; }, 11, "another offer"), 9.5,
                0.6);
    EXPECT_THAT(offered(), testing::Not(testing::Contains(WeaponType::SCAR)));
    Player().Wait(2);
    // He has stood on the spot since taking the weapon, and the new offer alone must not start an
    // ad.
    EXPECT_FALSE(StandIns().IsAdShowing()) << "he has not walked in again";

    SaveGame();
    LoadGame();
    // After loading, every spot has an offer again, and none offers the weapon he already owns.
    EXPECT_THAT(offered(), testing::Each(testing::Not(testing::AnyOf(WeaponType::SCAR, WeaponType::None))));
    SelectTab(InventoryTabType::Weapons);
    Player().Tap(Player().ScrollTo("Items/SCAR"));
    EXPECT_EQ(HeldBy(Hero()), WeaponType::SCAR);
}

} // namespace support
