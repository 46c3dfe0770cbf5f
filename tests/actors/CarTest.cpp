/*
 * Tests one saloon on the runway: collisions, damage, boarding and leaving, the panel's input
 * axes, and how a ride changes the weapon, the HUD and the player. SetUp leaves the player on foot
 * beside the car, so a test that needs a driver boards first. Launch is the common way to stage a
 * crash: it resets position and spin, sets a speed and lets time pass. Damage is read through
 * Lost, which counts from full health and so adds up over several launches unless the health is
 * restored. Tests that listen to events subscribe before the action that raises them.
 */
#include "actors/interactions/VehicleSeat.h"
#include "support/game/Play.h"

#include "actors/interactions/PlayerInteractor.h"
#include "actors/interactions/VehicleInteractionService.h"
#include "actors/vehicles/Car.h"
#include "actors/vehicles/WheelVehicle.h"
#include "actors/vehicles/damage/VehicleCollisionDetector.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "frame/factories/InventoryObjectsFactory.h"
#include "frame/input/IInputService.h"
#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerComponents.h"
#include "player/damage/BotCharacterDamagable.h"
#include "player/damage/Health.h"
#include "player/weapons/WeaponModeService.h"
#include "world/spawning/InventorySpawningService.h"

namespace support {
namespace {

using namespace Code::Logic;
using Code::Services::IInputService;
using engine::Object;
using engine::Vec3;
using testing::ElementsAre;

const Vec3 Runway{-70, 0, -200};

/// Somebody who is pushed, and dies of it if he is mortal.
class Bystander final : public engine::Component, public IPushableObject, public IMortalCharacter {
public:
    // Stores the push for the test to compare. A mortal one then takes 1000 damage while the push
    // is still being handled, so his death falls inside the car's own collision handling.
    void OnPushed(Vec3 direction, int pushingPower) override {
        push = direction * static_cast<float>(pushingPower);
        if (mortal)
            GetObject().Require<Damagable>().TakeDamage(1000);
    }
    void OnDied(Vec3) override { dead = true; }

    Vec3 push;
    bool mortal = true;
    bool dead = false;
};

/// A saloon on the runway, with the player beside it.
class CarTest : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        StartMap(MapType::Airport);
        _car = PlaceVehicle("Saloon", Runway);
        StandBeside(*_car);
    }

    // Counts from full health, not from the last call, so repeated hits add up until Health is
    // restored.
    static float Lost(const Vehicle& car) {
        const auto& health = car.GetObject().Require<Health>();
        return health.MaxHealth() - health.CurrentHealth();
    }

    /// Puts the car back at its start and lets it roll along the runway at that many km/h.
    void Launch(float speed, double seconds = 0.6) {
        _car->GetObject().SetPositionAndRotation(Runway, {});
        // The spin left from an earlier crash has to go as well, or the car would swerve off the
        // straight line along z.
        _car->Body().SetAngularVelocity({});
        // The speed comes in km/h and the body wants metres per second: 30 km/h is about 8.3. A
        // negative speed rolls the car backward.
        _car->Body().SetVelocity({0, 0, speed / Axlework::WheelVehicle::KilometresPerHour});
        Player().Wait(seconds);
    }

    // A hero who is hidden, or who hangs under another object, does not count as on foot.
    bool OnFoot() { return Hero().GetObject().ActiveInHierarchy() && !Hero().GetObject().Parent(); }

    engine::Ref<Vehicle> _car;
};

TEST_F(CarTest, ADriveWithoutPedalsKeepsItsSetThrottleAndCanBeReset) {
    GetEngine().GetContent().Define("Runaway", "template", R"({"extends": "Vehicles/Cars/Saloon",
        "components": {"WheelVehicle": {"m_Inputs": {"ThrottleInput": ""}}}})");
    const Vec3 start = Runway + Vec3(8, 0.1f, 0);
    auto& drive = GetScene().Instantiate("Runaway", start).Require<Axlework::WheelVehicle>();
    // This car comes straight from the scene and not through PlaceVehicle, so the test hands it
    // the input service itself, before it gives it control and throttle.
    drive.Construct(Get<IInputService>());
    drive.SetControl(ControlType::Player);
    drive.SetThrottle(1);
    Player().Wait(2);
    EXPECT_GT(drive.GetObject().Position().z, start.z + 5);

    drive.ResetPos();
    EXPECT_THAT(drive.GetObject().Position(), IsNear(start, 0.05f));
    EXPECT_EQ(drive.GetObject().Require<engine::RigidBody>().Velocity(), Vec3(0));
}

TEST_F(CarTest, RamsOnlySolidThingsAndOnlyAtSpeed) {
    // Speeds are in km/h, and a negative one drives backward into a wall behind the car. A
    // damaging row expects 0.8 points per km/h: 30 gives 24 and 185 gives 148. At 24 and at -20
    // the hit is too slow to count. The last three rows crash at a speed that would hurt, but
    // first change the wall so that it must be ignored.
    const struct {
        const char* what;
        float speed;
        float damage;
        std::function<void(Object&)> prepare = {};
    } cases[] = {
        {"slowly", 24, 0},
        {"forward", 30, 24},
        {"slowly backward", -20, 0},
        {"backward", -30, 24},
        {"a step at a time past the bumper", 185, 148},
        {"tagged", 30, 0, [](Object& wall) { wall.SetTag("NoCarCollision"); }},
        {"a trigger", 30, 0, [](Object& wall) { wall.Require<engine::Collider>().SetTrigger(true); }},
        {"ground", 30, 0, [&](Object& wall) { wall.SetLayer(GetScene().Find("Tarmac")->Layer()); }},
    };
    EnterVehicle(*_car);
    for (const auto& ram : cases) {
        SCOPED_TRACE(ram.what);
        _car->GetObject().Require<Health>().Restore();
        // The car rests at its start before the wall appears, so nothing of the previous row's
        // motion reaches this one.
        Launch(0, 1.1);
        const float side = glm::sign(ram.speed);
        // The sign of the speed puts the wall 3.6 metres ahead of the car or behind it.
        Object& wall = GetScene().Instantiate("Vehicles/CrashWall", Runway + Vec3{0, 0, 3.6f * side});
        // The wall has to be changed before the launch, since tag, trigger and layer matter at the
        // moment of contact.
        if (ram.prepare)
            ram.prepare(wall);
        Launch(ram.speed);
        EXPECT_NEAR(Lost(*_car), ram.damage, 1);
        if (ram.damage > 0) {
            // Multiplying by the side makes one check serve both directions: the wall must have
            // stopped the car within a metre of its start.
            EXPECT_LT((_car->GetObject().Position().z - Runway.z) * side, 1);
        }
        wall.Destroy();
    }
}

TEST_F(CarTest, TradesDamageWithAnotherCarOnceASecondAndOnlyWithADriver) {
    Vehicle& other = PlaceVehicle("Saloon", Runway + Vec3{0, 0, 5.6f});
    Player().Wait(1);
    // Once it has settled, the other car is made kinematic, so the crashes do not shove it away
    // and each launch meets it at the same distance.
    other.EnableKinematicRigidbody();
    // Nobody sits at the wheel yet, so even 60 km/h must do no harm.
    Launch(60);
    EXPECT_EQ(Lost(other), 0);

    Launch(0);
    EnterVehicle(*_car);
    // The expected losses are running totals. A hit at 50 km/h costs 40, and a round lasts 0.5 +
    // 0.1 seconds. The second hit comes about 0.6 seconds after the first and is ignored, so the
    // total stays at 40; the third comes about 1.2 seconds after the first and raises it to 80.
    for (const float expected : {40.f, 40.f, 80.f}) {
        Launch(50, 0.5);
        Launch(0, 0.1);
        EXPECT_NEAR(Lost(other), expected, 2);
        EXPECT_EQ(Lost(*_car), Lost(other));
    }
}

TEST_F(CarTest, PushesPeopleUnharmedAndCountsEachKillOnce) {
    // The registry must know the component before the template that carries it is instantiated.
    GetEngine().GetRegistry().Add<Bystander>();
    int kills = 0;
    const auto counting = VehicleCollisionDetector::KilledCharacter.Subscribe([&] { ++kills; });
    // The two stand half a metre to either side of the car's middle line, so one launch hits both.
    auto& victim = GetScene().Instantiate("Vehicles/Bystander", Runway + Vec3{0.5f, 0, 3.6f}).Require<Bystander>();
    auto& survivor = GetScene().Instantiate("Vehicles/Bystander", Runway + Vec3{-0.5f, 0, 3.6f}).Require<Bystander>();
    survivor.mortal = false;
    EnterVehicle(*_car);
    Launch(42);

    EXPECT_TRUE(victim.dead);
    EXPECT_EQ(kills, 1);
    // At 42 km/h the push comes to 88 + 84 = 172 along the direction of travel, with 5 to spare
    // for the speed lost by rolling.
    EXPECT_THAT(survivor.push, IsNear({0, 0, 42 / 105.f * 220 + 42 * 2}, 5));
    EXPECT_EQ(Lost(*_car), 0);
}

TEST_F(CarTest, SmokesOnceThenExplodesAndHurtsItsNeighbours) {
    const Vehicle& near = PlaceVehicle("Saloon", Runway + Vec3{5, 0, 0});
    const Vehicle& far = PlaceVehicle("Saloon", Runway + Vec3{9, 0, 0});
    std::vector<ControlType> deaths;
    const auto listening = Vehicle::OnDiedEvent.Subscribe([&](ControlType driver) { deaths.push_back(driver); });
    Object& car = _car->GetObject();
    auto& receiver = car.Require<Damagable>();
    // Counts active direct children of that name, so an effect that has been switched off is not
    // counted, and a result of 1 also rules out a second copy.
    const auto effects = [&](std::string_view name) {
        return std::ranges::count_if(car.Children(),
                                     [&](Object* at) { return at->Name() == name && at->ActiveSelf(); });
    };
    Player().Wait(1);
    EXPECT_FALSE(receiver.CanTakeDamageFromEnemies());

    // The steps close in on the threshold: a total of 209 shows no smoke, 210 cuts the top speed
    // to 0.3 * 105 = 31.5, and by 211 there is exactly one smoke effect.
    receiver.TakeDamage(209);
    EXPECT_EQ(effects("SmokeBlack_FX"), 0);
    receiver.TakeDamage(1);
    EXPECT_FLOAT_EQ(car.Require<Axlework::WheelVehicle>().MaxSpeed(), 0.3f * 105);
    receiver.TakeDamage(1);
    EXPECT_EQ(effects("SmokeBlack_FX"), 1);

    // The total goes to 311 and then to 411. Two heavy hits must still give a single death and a
    // single explosion, so the car 5 metres away loses 50 once and the one 9 metres away loses
    // nothing.
    receiver.TakeDamage(100);
    receiver.TakeDamage(100);
    // The event carries who was driving, and here the car was empty.
    EXPECT_THAT(deaths, ElementsAre(ControlType::None));
    EXPECT_FALSE(Player().IsShown("ReviveButton"));
    EXPECT_EQ(Lost(near), 50);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(effects("SmokeBlack_FX"), 0);
    EXPECT_EQ(effects("ExplosionSmokeBig_FX"), 1);
    // The fire comes with a delay: it is absent after 0.6 seconds, while the car is in the air,
    // and burning at 0.8.
    Player().Wait(0.6);
    EXPECT_GT(car.Position().y, 0.5f);
    EXPECT_EQ(effects("FireSmoke_Vehicle_FX"), 0);
    Player().Wait(0.2);
    EXPECT_EQ(effects("FireSmoke_Vehicle_FX"), 1);
}

TEST_F(CarTest, ThePanelWritesTheAxes) {
    const auto& input = Get<IInputService>();
    EnterVehicle(*_car);
    // The stick has a dead zone and no values in between: 0.15 gives 0, while 0.3 gives a full 1
    // and -0.3 a full -1.
    for (const auto& [push, turn] : {std::pair{0.15f, 0}, {0.3f, 1}, {-0.3f, -1}}) {
        Player().Push("Steering", {push, 0});
        EXPECT_EQ(input.VehicleHorizontalAxis(), turn) << push;
    }
    // The stick is still pushed to -0.3 from the last round, and it outweighs the button. The
    // button counts once the stick is released.
    Player().Hold("TurnRight");
    EXPECT_EQ(input.VehicleHorizontalAxis(), -1);
    Player().Release("Steering");
    Player().Step(3);
    EXPECT_EQ(input.VehicleHorizontalAxis(), 1);

    Player().Hold("Gas");
    Player().Hold("Brake");
    EXPECT_EQ(input.VehicleVerticalAxis(), 1);
    // Gas wins while both pedals are down, yet letting go of Brake sets the axis to 0 although Gas
    // is still held.
    Player().Release("Brake");
    EXPECT_EQ(input.VehicleVerticalAxis(), 0);
    Player().ReleaseAll();

    Player().HoldKey("S");
    Player().HoldKey("A");
    EXPECT_EQ(input.VehicleVerticalAxis(), -1);
    EXPECT_EQ(input.VehicleHorizontalAxis(), -1);
    // The keys stay down while the player gets out, so the axes must be cleared by leaving and not
    // by a key release.
    LeaveVehicle();
    EXPECT_EQ(input.VehicleVerticalAxis(), 0);
    EXPECT_EQ(input.VehicleHorizontalAxis(), 0);
}

TEST_F(CarTest, ASeatTakesThePlayerOnlyOnAFreshContact) {
    std::vector<VehicleIdType> rides;
    const auto listening = PlayerInteractor::InteractedWithVehicle.Subscribe([&](auto id) { rides.push_back(id); });
    // SetUp has put the player beside the car, so this is a spot from which he can walk up to the
    // seat.
    const Vec3 door = HeroPosition();
    OpenInventory();
    // The player reaches the seat with the inventory open. Closing it while he already stands
    // there must not put him in.
    WalkTo(Runway);
    CloseInventory();
    Player().Wait(0.5);
    EXPECT_TRUE(OnFoot());

    // Stepping away ends the old contact, so the next approach counts as a fresh one.
    WalkTo(Runway + Vec3{3, 0, 0});
    EnterVehicle(*_car);
    LeaveVehicle();
    Teleport(door);
    // He lands on the seat without walking up to it. The three seconds outlast the two-second
    // pause after a ride, so the pause alone cannot explain that he stays on foot.
    Teleport(Runway);
    Player().Wait(3);
    EXPECT_TRUE(OnFoot());

    WalkTo(door);
    EnterVehicle(*_car);
    // Two entries mean that the refused contacts raised no event either.
    EXPECT_THAT(rides, ElementsAre(VehicleIdType::Car_2, VehicleIdType::Car_2));
}

TEST_F(CarTest, ASeatWaitsTwoSecondsAfterARideBeforeItTakesThePlayerAgain) {
    const engine::Ref seat = _car->GetObject().GetInChildren<VehicleSeat>();
    EnterVehicle(*_car);
    LeaveVehicle();
    Player().Wait(1.2);
    StandBeside(*_car);
    WalkTo(seat->GetObject().Position());
    // The ride ended well over a second ago, but the two seconds are not yet up, so touching the
    // seat must do nothing.
    Player().Wait(0.2);
    EXPECT_TRUE(OnFoot()) << "taken again too soon";
    // Waiting on the seat would not be a fresh contact, so the player goes back to the side of the
    // car and walks up again.
    StandBeside(*_car);
    EnterVehicle(*_car);
}

TEST_F(CarTest, ARideHidesTheGunAndThePlayerFromEnemies) {
    using enum WeaponModeState;
    auto& weaponMode = Get<IWeaponModeService>();
    const Damagable& hero = *Hero().GetPlayerComponents().Damagable;
    // Each pair gives the weapon state on foot and the state it must take in the car. Leaving has
    // to bring back the first, so the ride must remember where it came from: EnabledHidden returns
    // to EnabledShown, for instance.
    for (const auto& [walking, driving] : {std::pair{DisabledHiddenNotEquipped, DisabledHiddenNotEquipped},
                                           {EnabledShown, EnabledHidden},
                                           {DisabledShown, DisabledHiddenEquipped}}) {
        weaponMode.ChangeStateTo(walking, false);
        StandBeside(*_car);
        EnterVehicle(*_car);
        EXPECT_EQ(weaponMode.CurrentState(), driving);
        EXPECT_FALSE(hero.CanTakeDamageFromEnemies());
        LeaveVehicle();
        EXPECT_EQ(weaponMode.CurrentState(), walking);
        EXPECT_TRUE(hero.CanTakeDamageFromEnemies());
    }
}

TEST_F(CarTest, ThePlayerStepsOutOfACarLyingAnyWayUp) {
    for (const float roll : {90.f, 180.f, 270.f}) {
        SCOPED_TRACE(roll);
        // Puts the car back on its wheels after the previous roll, so that the player can board it
        // in the usual way.
        Launch(0);
        StandBeside(*_car);
        EnterVehicle(*_car);
        // The car is tipped with the player already inside and dropped from 2 metres. Three
        // seconds let it come to rest on its side or roof.
        _car->GetObject().SetPositionAndRotation(Runway + Vec3{0, 2, 0}, engine::Euler(0, 40, roll));
        Player().Wait(3);
        LeaveVehicle();
        Player().Wait(1.5);
        // The player must not take over the tilt of the car.
        EXPECT_THAT(Hero().GetObject().Up(), IsNear(engine::axis::Up));
        EXPECT_NEAR(HeroPosition().y, 0, 0.1f);
        // Walking 4 metres shows that he is not wedged in the wreck.
        WalkTo(HeroPosition() + Vec3{4, 0, 0});
    }
}

TEST_F(CarTest, ARideEndsCleanlyWithItsCarOrItsMap) {
    // Walking controls count as restored when the pedal is gone, the three controls can be tapped
    // and the player really moves.
    const auto expectWalkingControls = [&] {
        EXPECT_FALSE(Player().IsShown("Gas"));
        for (const char* control : {"JoystickCanvas/Stick", "JumpButton", "InventoryButton"})
            EXPECT_TRUE(Player().CanTap(control)) << control;
        WalkTo(HeroPosition() + Vec3{-2, 0, 0});
    };
    EnterVehicle(*_car);
    _car->Remove();
    Player().Step(2);
    EXPECT_TRUE(Get<Code::Services::IInventorySpawningService>().PersistentPlayerVehicles().empty());
    expectWalkingControls();

    _car = PlaceVehicle("Bus", Runway + Vec3{8, 0, 0});
    StandBeside(*_car);
    EnterVehicle(*_car);
    // The pedal is still held when the map is torn down. The next map must not start with driving
    // controls.
    Player().Hold("Gas");
    QuitToMenu();
    Player().ReleaseAll();
    EXPECT_FALSE(Player().IsShown("JoystickCanvas/Stick"));
    StartMap(MapType::Airport);
    expectWalkingControls();

    _car = PlaceVehicle("Saloon", Runway);
    StandBeside(*_car);
    EnterVehicle(*_car);
    // Destroys the object directly, without Vehicle::Remove, so the ride has to notice by itself
    // that its car is gone.
    _car->GetObject().Destroy();
    Player().Step(5);
    EXPECT_FALSE(Player().IsShown("Gas"));
    QuitToMenu();
    StartMap(MapType::Airport);
    expectWalkingControls();
}

TEST_F(CarTest, TheHudMakesWayForAircraft) {
    // The order is stick, jump button, health bar, Gas. The expectations below read in the same
    // order.
    const auto shown = [&] {
        return std::array{Player().IsShown("JoystickCanvas/Stick"), Player().IsShown("JumpButton"),
                          Player().IsShown("HealthBarPlayer"), Player().IsShown("Gas")};
    };
    // Raising the events by hand tests the HUD without any aircraft. A helicopter hides the jump
    // button and the health bar, an airplane just the jump button.
    HelicopterInteractionService::OnInteractionStarted.Raise();
    EXPECT_THAT(shown(), ElementsAre(true, false, false, false));
    HelicopterInteractionService::OnInteractionStop.Raise();
    AirplaneInteractionService::OnInteractionStarted.Raise();
    EXPECT_THAT(shown(), ElementsAre(true, false, true, false));
    AirplaneInteractionService::OnInteractionStop.Raise();
    EXPECT_THAT(shown(), ElementsAre(true, true, true, false));
}

TEST_F(CarTest, ComesBackFromACarryAsItWas) {
    Object& car = _car->GetObject();
    EnterVehicle(*_car);
    LeaveVehicle();
    StandBeside(*_car);
    // Taken after a ride, so it is the value that the car has when the carry begins.
    const Vec3 centre = _car->Body().CenterOfMass();
    EXPECT_FALSE(car.Require<engine::ConstantForce>().Enabled());

    Object& gunPoint = GetScene().Create("GunPoint");
    gunPoint.SetPosition(Runway + Vec3{0, 6, 0});
    _car->StartControlledMove(ControlledMoveType::Following, &gunPoint, car.Position());
    Player().Wait(2);
    EXPECT_GT(car.Position().y, 2);
    _car->FinishControlledMove();
    EXPECT_EQ(_car->Body().CenterOfMass(), centre);
    EXPECT_TRUE(car.Require<engine::ConstantForce>().Enabled());

    // The collider is switched off before the second carry, to show that finishing restores the
    // state it found and does not simply switch it on.
    _car->BoxCollider().SetEnabled(false);
    _car->StartControlledMove(ControlledMoveType::HingeJoint, nullptr, {});
    // With no target given, nothing moves the car, so it must hang at height 3 for the whole
    // second. It falls back to the runway only after the carry is finished.
    car.SetPositionAndRotation(Runway + Vec3{0, 3, 0}, {});
    Player().Wait(1);
    EXPECT_FLOAT_EQ(car.Position().y, 3);
    EXPECT_FALSE(_car->MovableObject() || _car->RemovableObject());
    _car->FinishControlledMove();
    Player().Wait(3);
    EXPECT_THAT(car.Position(), IsNear(Runway, 0.1f));
    EXPECT_TRUE(_car->MovableObject() && _car->RemovableObject());
    EXPECT_FALSE(_car->BoxCollider().Enabled());
    EnterVehicle(*_car);
}

TEST_F(CarTest, WheelsTracksAndEngineFollowTheDriving) {
    Object& car = Get<Code::Infrastructure::IInventoryObjectsFactory>().CreateVehicle("Vehicles/Tracked",
                                                                                      Runway + Vec3{8, 0, 0}, {});
    const auto& sound = car.Require<engine::AudioSource>();
    // Reads the speed from the material that is drawn, so the value is the one that reaches the
    // screen.
    const auto stripes = [&] { return car.Find("Tracks")->Require<engine::MeshRenderer>().DrawnMaterial(0).speed; };
    EXPECT_FALSE(sound.IsPlaying());
    StandBeside(car.Require<Car>());
    EnterVehicle(car.Require<Car>());
    EXPECT_TRUE(sound.IsPlaying());
    const float idle = sound.Pitch();

    // A tenth of a turn of a wheel of radius 0.4, forward.
    Player().Hold("Gas");
    const Vec3 start = car.Position();
    Player().WaitUntil([&] { return car.Position().z - start.z > 0.25f; }, 2);
    // A tenth of a turn is 36 degrees, and 2 * pi * 0.4 / 10 is about 0.25 metres. The car goes on
    // a little within the last step, hence the margin. Rolling turns the tyre and steering turns
    // the hub, so each angle can be read alone.
    EXPECT_NEAR(engine::EulerAngles(car.Find("Wheel1/Tyre")->LocalRotation()).x, 36, 8);
    Player().Hold("TurnRight");
    Player().Wait(1);
    EXPECT_NEAR(engine::SignedAngle(car.Forward(), car.Find("Wheel1/Hub")->Forward(), car.Up()), 28, 1);
    EXPECT_GT(sound.Pitch(), idle * 1.2f);
    EXPECT_EQ(stripes(), -1.5f);

    Player().ReleaseAll();
    // Two seconds of Brake carry the car through standstill into reverse, which is why the stripes
    // change sign.
    Player().HoldFor("Brake", 2);
    EXPECT_EQ(stripes(), 1.5f);
    LeaveVehicle();
    Player().Step();
    EXPECT_EQ(stripes(), 0);
    EXPECT_FALSE(sound.IsPlaying());
}

} // namespace
} // namespace support
