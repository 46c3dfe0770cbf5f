/*
 * Plays the town as its player would and checks how walkers, cars and fighting bots behave over
 * time. A test starts a full or quiet map, places what it needs, acts through taps, aiming and
 * teleports, then waits for an outcome within a time limit. Many bots and cars are held through
 * Ref, which turns false once its object is gone, so a test can watch something die and vanish.
 * Steps build on each other: later ones rely on what earlier ones removed, healed or left idle.
 */
#include "actors/Bots.h"

#include "actors/bots/fighters/BotEnemyFollower.h"
#include "actors/bots/fighters/FollowAggroState.h"
#include "actors/bots/fighters/GunmanStates.h"
#include "actors/bots/targets/HittableTargetService.h"
#include "actors/vehicles/Vehicle.h"
#include "actors/vehicles/damage/VehicleCollisionDetector.h"
#include "engine/physics/Physics.h"
#include "frame/helpers/LayersData.h"
#include "player/damage/Ragdoll.h"

#include <set>

namespace support {
namespace {

using namespace Code::Logic;
using Code::StaticData::LayersData;
using Code::StaticData::LayerType;
using Code::UI::InventoryTabType;
using engine::Ref;
using engine::Vec3;
using engine::axis::Up;
using testing::SizeIs;

/// The ground under something that is at most knee-deep in it.
engine::RaycastHit GroundUnder(const engine::Component& thing) {
    // The ray starts 0.6 above the thing's place and is 2 long, so it finds ground down to 1.4
    // below that place. Only solid layers count.
    return thing.GetEngine()
        .Get<engine::Physics>()
        .Raycast({PlaceOf(thing) + Up * 0.6f, engine::axis::Down}, 2, LayersData::SolidLayers())
        .value();
}

/// Watches one bot or car: how far it has come since the last look.
template <class T>
struct Traveller {
    Ref<T> who;
    Vec3 last = PlaceOf(*who);
    float travelled = 0;

    // The second argument asks for the place again instead of reading last, because the arguments
    // may be evaluated in either order and exchange changes last. The sum is the path sampled at
    // each call, so going there and back doesn't cancel out.
    void Follow() { travelled += glm::distance(std::exchange(last, PlaceOf(*who)), PlaceOf(*who)); }
};

/// Driving along a road, with no corner near.
bool IsOnAStraight(const BotCar& car) {
    const Vec3 forward = car.GetObject().Forward();
    // The larger component passes 0.9999 only within about 0.8 degrees of the x or z axis, which
    // rules out a car in a turn. The dot product is the car's distance from the origin along its
    // heading: driving along x, a car at (10, 0, -40) gives 10 and passes, one at (30, 0, -5)
    // gives 30 and doesn't.
    return glm::max(glm::abs(forward.x), glm::abs(forward.z)) > 0.9999f &&
           glm::abs(glm::dot(PlaceOf(car), forward)) < 20;
}

TEST_F(Play, TownLives) {
    StartMap();
    ASSERT_THAT(GetScene().FindAll<NpcBotCharacter>(), SizeIs(20));
    ASSERT_THAT(GetScene().FindAll<BotCar>(), SizeIs(6));
    ASSERT_THAT(GetScene().FindAll<BotEnemyFollower>(), SizeIs(12));
    EXPECT_FALSE(GetScene().FindFirst<NpcBotCharacter>()->RemovableObject());
    Player().Wait(8);
    Teleport({14, 0, -4}, -45);
    Player().Wait(0.5);
    Player().Shot("TownLives-1-square");
    // Off every route, since people stop for him.
    Teleport({0, 0, -30});

    std::vector<Traveller<BotCharacterBase>> bots;
    for (BotCharacterBase* bot : GetScene().FindAll<BotCharacterBase>())
        bots.push_back({bot});
    std::vector<Traveller<BotCar>> cars;
    for (BotCar* car : GetScene().FindAll<BotCar>())
        cars.push_back({car});

    constexpr int Seconds = 300, SecondsPerLook = 20;
    for (int second = 1; second <= Seconds; ++second) {
        Player().Wait(1);
        // Done before the checks, so a bot that died or vanished is dropped instead of failing
        // them. The Ref is tested first, as a bot that is gone can't be asked whether it lives.
        std::erase_if(bots, [](const auto& bot) { return !bot.who || !bot.who->IsAlive(); });
        std::erase_if(cars, [](const auto& car) { return !car.who->IsDriving(); });
        const bool look = second % SecondsPerLook == 0;
        for (auto& bot : bots) {
            bot.Follow();
            const auto where = testing::Message() << bot.who->Id() << " at " << testing::PrintToString(bot.last);
            ASSERT_NEAR(bot.last.y, GroundUnder(*bot.who).point.y, 0.3) << where;
            // Between looks the left side is already true and exchange doesn't run, so the
            // distance keeps adding up. At every twentieth second it is compared and set back to 0
            // in one step, which asks for more than 8 in 20 seconds.
            ASSERT_TRUE(!look || std::exchange(bot.travelled, 0) > 8) << where;
        }
        for (auto& car : cars) {
            car.Follow();
            const auto where = testing::Message() << car.who->Id() << " at " << testing::PrintToString(car.last);
            ASSERT_EQ(GroundUnder(*car.who).collider->GetObject().Name(), "Roads") << where;
            ASSERT_TRUE(!look || std::exchange(car.travelled, 0) > 100) << where;
        }
    }
    // Cars that stopped driving have left the list, so up to two of the six may drop out during
    // the run. The next two lines count the scene itself: of 20 people at least 17 must remain, of
    // 12 followers at least 6.
    EXPECT_GE(cars.size(), 4u);
    EXPECT_GE(GetScene().FindAll<NpcBotCharacter>().size(), 17u);
    EXPECT_GE(GetScene().FindAll<BotEnemyFollower>().size(), 6u);

    const engine::Object& car = cars.at(0).who->GetObject();
    Teleport(engine::WithY(car.TransformPoint({5, 0, 16}), 0), engine::EulerAngles(car.Rotation()).y + 205);
    Player().Wait(0.8);
    Player().Shot("TownLives-2-traffic");
    const engine::Object& monster = GetScene().FindFirst<BotEnemyFollower>()->GetObject();
    Teleport(monster.TransformPoint({1.5f, 0, 4}), engine::EulerAngles(monster.Rotation()).y + 180);
    Player().Wait(0.3);
    Player().Shot("TownLives-3-monster");
}

TEST_F(Play, MeetAPedestrian) {
    constexpr auto WalkButton = "Interaction1", WaveButton = "Interaction2";
    StartQuietTown();
    const auto& farmer = Spawn(InventoryTabType::Characters, "Farmer", Vec3(-1.5f, 0, -10)).Require<NpcBotCharacter>();
    CloseInventory();
    const auto handHeight = [&] { return farmer.GetObject().Find("RightHand")->Position().y; };
    EXPECT_FALSE(Player().IsShown(WaveButton));

    WalkTo({0, 0, -14});
    Player().Wait(1);
    EXPECT_TRUE(IsFacing(farmer.GetObject(), HeroPosition(), 25));
    Player().Tap(WaveButton);
    Player().Wait(0.7);
    EXPECT_GT(handHeight(), 1.4);
    Player().Shot("MeetAPedestrian");
    Player().Wait(3);
    EXPECT_LT(handHeight(), 1);

    Player().Tap(WalkButton);
    Player().Wait(0.5);
    EXPECT_FALSE(Player().IsShown(WalkButton));
    Player().WaitUntil([&] { return glm::distance(PlaceOf(farmer), HeroPosition()) > 8; }, 12, "him to walk off");

    const Vec3 heading = farmer.GetObject().Forward();
    WalkTo(PlaceOf(farmer) + heading * 10.0f, [&] { return Player().IsShown(WalkButton); });
    const Vec3 stopped = PlaceOf(farmer);
    Player().Wait(1);
    EXPECT_THAT(PlaceOf(farmer), IsNear(stopped));
    EXPECT_TRUE(IsFacing(farmer.GetObject(), HeroPosition(), 25));

    // Nothing is tapped here: walking away must be enough to hide the button and set the farmer
    // walking again.
    WalkTo({0, 0, -22});
    EXPECT_FALSE(Player().IsShown(WalkButton));
    EXPECT_EQ(farmer.CurrentStateType(), BotCharacterStateType::Walking);
}

TEST_F(Play, Battle) {
    StartQuietTown();
    Teleport({0, 0, -36});
    Spawn(InventoryTabType::Buildings, "LogCabin", Vec3(0, 0, -17));
    std::vector<Ref<AggroBot>> enemies, allies;
    // Only the first entry spells out std::pair. The list's type is deduced from it, and the
    // braces after it convert to that type.
    for (const auto& [id, x] : {std::pair("Boxer", -3.0f), {"Officer", -1.5f}, {"Firefighter", 1.5f}, {"Ranger", 3.0f}})
        allies.emplace_back(Spawn(InventoryTabType::Allies, id, Vec3(x, 0, -27)).Require<AggroBot>());
    CloseInventory();
    Teleport({0, 0, 2}, 180);
    for (const auto& [id, x] : {std::pair("Thug", -3.0f), {"Bandit", -1.0f}, {"Werewolf", 1.0f}, {"Gangster", 3.0f}})
        enemies.emplace_back(Spawn(InventoryTabType::Enemies, id, Vec3(x, 0, -7)).Require<AggroBot>());
    SelectItem(InventoryTabType::Weapons, "Pistol_01");
    CloseInventory();
    Player().Wait(5);
    Player().Shot("Battle-1-waiting");
    for (const AggroBot* bot : GetScene().FindAll<AggroBot>())
        EXPECT_TRUE(bot->IsIn<BotAggroIdleState>()) << bot->Id();

    const auto standing = [](const auto& side) {
        // A Ref to a removed bot arrives here as null, so it counts as fallen.
        return std::ranges::count_if(side, [](const AggroBot* bot) { return bot && bot->IsAlive(); });
    };
    Teleport({0, 0, -37});
    // Aimed this high, the shot passes more than 5 above the allies ten ahead, so it starts the
    // fight without hitting them. The view is then lowered to the battle.
    LookAt({0, 20, 0});
    Player().Tap("FireButton");
    LookAt({0, 1, -22});
    Player().WaitUntil([&] { return standing(enemies) < 4; }, 40, "the first enemy to fall");
    Player().Wait(0.4);
    Player().Shot("Battle-2-fighting");
    Player().WaitUntil([&] { return standing(enemies) == 0; }, 60, "the allies to win");
    Player().Wait(6);
    // Each Ref has to be false, so the enemies must have left the scene, not just died. The loop
    // below therefore meets allies alone.
    EXPECT_THAT(enemies, testing::Each(testing::IsFalse()));
    EXPECT_GT(standing(allies), 0);
    for (AggroBot* ally : GetScene().FindAll<AggroBot>()) {
        EXPECT_TRUE(ally->IsIn<BotAggroIdleState>()) << ally->Id();
        ally->Remove();
    }

    Teleport({14, 0, -32});
    const AggroBot& ogre = PlaceEnemy(GetEngine(), "Ogre", {12, 0, -24});
    const AggroBot& robot = PlaceEnemy(GetEngine(), "Robot", {16, 0, -26});
    LookAt({14, 20, 0});
    Player().Tap("FireButton");
    LookAt({14, 1, -24});
    Player().WaitUntil([&] { return HealthOf(Hero()) < 50; }, 10, "the player to be hurt");
    Player().Shot("Battle-3-under-fire");
    Player().WaitFor("Revive", 15);
    Player().Tap("Revive");
    // Shots like the one that began the fight must now leave both enemies idle, because the
    // revived player is still protected. The three take about 1.5 seconds, and the wait after them
    // gives the protection up to 4 more to end.
    for (int shot = 0; shot < 3; ++shot) {
        LookAt(HeroPosition() + Vec3(0, 20, 30));
        Player().Tap("FireButton");
        Player().Wait(0.5);
        EXPECT_TRUE(ogre.IsIn<BotAggroIdleState>() && robot.IsIn<BotAggroIdleState>());
    }
    Player().WaitUntil([&] { return ReceiverOf(Hero()).CanTakeDamageFromEnemies(); }, 4, "his protection to end");
    EXPECT_EQ(HealthOf(Hero()), 100);
    Player().Tap("FireButton");
    Player().WaitUntil([&] { return HealthOf(Hero()) < 100; }, 5, "the fight to go on");
}

TEST_F(Play, RamAndThrowPeople) {
    int kills = 0;
    // Held in a local declared after kills, so it goes out of scope before the counter its handler
    // writes to.
    const auto counting = VehicleCollisionDetector::KilledCharacter.Subscribe([&] { ++kills; });
    StartMap();
    // One car is kept, and rammed in the middle of its lap.
    const Ref traffic = GetScene().FindFirst<BotCar>();
    for (PlacedObject* other : GetScene().FindAll<PlacedObject>())
        if (other != traffic)
            other->Remove();

    const Vehicle& car = PlaceVehicle("Saloon", {-20, 0, -20}, 90);
    const Ref victim = PlacePedestrian(GetEngine(), "Banker", {0, 0, -20});
    const Ref hips = victim->GetRagdoll().GetHips().GetObject();
    StandBeside(car);
    EnterVehicle(car);
    Player().Hold("Gas");
    Player().WaitUntil([&] { return !victim->IsAlive(); }, 6, "the car to hit him");
    Player().Release("Gas");
    Player().Wait(0.3);
    EXPECT_GT(hips->Position().y, 1.1);
    Player().Shot("RamAndThrowPeople-1-rammed");
    BrakeToAStop(car);
    Player().WaitUntil([&] { return !victim; }, 6, "the body to go");
    // Checked only once the body is gone, so counting the same victim twice would show up too.
    EXPECT_EQ(kills, 1);

    // On a straight the oncoming car keeps its line, so the player's car, put 18 ahead of it and
    // turned by 180 degrees, meets it head-on.
    Player().WaitUntil([&] { return IsOnAStraight(*traffic); }, 60, "a straight");
    const engine::Object& oncoming = traffic->GetObject();
    car.GetObject().SetPositionAndRotation(oncoming.TransformPoint({0, 0.1f, 18}),
                                           oncoming.Rotation() * engine::Euler(0, 180, 0));
    Player().Hold("Gas");
    Player().WaitUntil([&] { return !traffic->IsDriving(); }, 3, "the cars to meet");
    Player().Release("Gas");
    Player().Wait(0.5);
    Player().Shot("RamAndThrowPeople-2-crash");
    Player().Wait(4);
    EXPECT_FALSE(traffic->Body().IsKinematic());
    EXPECT_LT(glm::length(traffic->Body().Velocity()), 0.1);
    EXPECT_NEAR(PlaceOf(*traffic).y, GroundUnder(*traffic).point.y, 0.15);
    LeaveVehicle();
    car.GetObject().Destroy();

    Teleport({-16, 0, -30}, 90);
    const AggroBot& thug = PlaceEnemy(GetEngine(), "Thug", {-2, 0, -30});
    SelectItem(InventoryTabType::Weapons, "Pistol_01");
    CloseInventory();
    Player().Tap("FireButton");
    Player().Tap("PushingGunButton");
    WatchAd();
    Player().Wait(0.5);
    LookAt(PlaceOf(thug) + Up);
    Player().Hold("GrabButton");
    LookAt(HeroPosition() + Vec3(20, 5, 0));
    Player().Wait(1);
    ASSERT_TRUE(thug.IsIn<RagdollState>());
    Player().Shot("RamAndThrowPeople-3-held");
    Player().Release("GrabButton");
    Player().WaitUntil([&] { return thug.IsIn<FollowAggroState>(); }, 8, "the thug to land");
    EXPECT_GT(glm::distance(PlaceOf(thug), HeroPosition()), 12);
    const float health = HealthOf(Hero());
    Player().WaitUntil([&] { return HealthOf(Hero()) < health; }, 30, "the thug to come back and strike");
}

TEST_F(Play, SavedTownComesBack) {
    struct Person {
        std::string id;
        bool walking;
        bool operator==(const Person&) const = default;
    };
    const auto people = [&] {
        std::map<std::string, Person> all;
        // Keyed by the local id, so a person is matched with himself after loading, whatever order
        // the scene lists them in.
        for (const NpcBotCharacter* one : GetScene().FindAll<NpcBotCharacter>())
            all[one->LocalId()] = {one->Id(), one->CurrentStateType() == BotCharacterStateType::Walking};
        return all;
    };
    const auto carKinds = [&] {
        // Keeps duplicates but no order: two cars of one kind count as two, and it doesn't matter
        // which is which.
        std::multiset<std::string> kinds;
        for (const BotCar* car : GetScene().FindAll<BotCar>())
            kinds.insert(car->Id());
        return kinds;
    };

    StartMap();
    Spawn(InventoryTabType::Characters, "Granny", Vec3(2, 0, -12));
    CloseInventory();
    GetScene().FindFirst<NpcBotCharacter>()->Remove();
    GetScene().FindFirst<BotCar>()->Remove();
    SaveGame();
    const auto saved = people();
    const auto kinds = carKinds();
    // The map's 20 people plus Granny minus the one removed make 20, and its 6 cars minus one make
    // 5. Everyone but Granny walks, hence the 19 below.
    ASSERT_THAT(saved, SizeIs(20));
    ASSERT_THAT(kinds, SizeIs(5));
    EXPECT_EQ(std::ranges::count_if(saved, [](const auto& entry) { return entry.second.walking; }), 19);

    LoadGame();
    EXPECT_EQ(people(), saved);
    EXPECT_EQ(carKinds(), kinds);
    EXPECT_THAT(GetScene().FindAll<BotEnemyFollower>(), SizeIs(12));
    Player().Wait(2);
    for (const NpcBotCharacter* one : GetScene().FindAll<NpcBotCharacter>())
        if (!saved.at(one->LocalId()).walking) {
            // The one who wasn't walking is Granny, and she must still be within 0.5 of where she
            // was spawned.
            EXPECT_THAT(PlaceOf(*one), IsNear({2, 0, -12}, 0.5f));
        }
    for (const BotCar* car : GetScene().FindAll<BotCar>())
        EXPECT_TRUE(car->IsDriving());
    Player().Shot("SavedTownComesBack");
}

} // namespace
} // namespace support
