/*
 * Arranges small fights, walks and crane drops in a quiet town and checks what the bots make of
 * them as time passes. Bots are placed at offsets from one site, StartFight sets the fighters
 * going, and the tests then wait for a condition and read health, position or state. The fixture
 * keeps the player at a distance and out of the target search. Where a bot may vanish during a
 * test it is held by a Ref, which turns false once its object is gone. The last test uses plain
 * Play, since it goes through other maps.
 */
#include "actors/Bots.h"

#include "actors/bots/body/BodyComponents.h"
#include "actors/bots/fighters/BotEnemyFollower.h"
#include "actors/bots/fighters/FollowAggroState.h"
#include "actors/bots/fighters/GunmanStates.h"
#include "actors/bots/fighters/MeleeAttack.h"
#include "actors/bots/states/WalkingStates.h"
#include "actors/bots/targets/DamagableTargetsService.h"
#include "actors/routes/RoutePoints.h"
#include "engine/animation/Animator.h"
#include "engine/physics/MeshCollider.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/damage/Ragdoll.h"
#include "player/weapons/WeaponModeService.h"

namespace support {
namespace {

using namespace Code::Logic;
using engine::Ref;
using engine::Vec3;
using engine::axis::Up;
using enum ControlledMoveType;

/// The open part of the town's square, with the player far off and no target.
class Bots : public Play {
protected:
    static inline const Vec3 Site{0, 0, -20};

    void SetUp() override {
        Play::SetUp();
        StartQuietTown();
        Teleport({20, 0, -36});
        // Enemies now pass over the hero as a target, so they turn to the bots a test has placed.
        // TakeDamage can still kill him.
        ReceiverOf(Hero()).SetCanTakeDirectDamage(false);
    }

    NpcBotCharacter& Pedestrian(Vec3 offset = {}) { return PlacePedestrian(GetEngine(), "Baker", Site + offset); }
    AggroBot& Enemy(const std::string& id, Vec3 offset = {}) { return PlaceEnemy(GetEngine(), id, Site + offset); }
    AggroBot& Ally(const std::string& id, Vec3 offset = {}) { return PlaceAlly(GetEngine(), id, Site + offset); }
    /// An ally who can be hurt but never fights back.
    AggroBot& Dummy(Vec3 offset) {
        AggroBot& dummy = Ally("Knight", offset);
        // Only the fighter's behaviour is switched off. Its Damagable stays active, so it is still
        // found as a target and loses health.
        dummy.SetEnabled(false);
        return dummy;
    }
    void StartFight() {
        // Lets bots that were placed just now live through a frame before the fight begins.
        Player().Step();
        Get<IWeaponModeService>().UseWeaponClicked();
    }
    /// As the crane does it.
    void Hoist(BotCharacterBase& bot) {
        // There is no target to follow, so the bot hangs where the next line puts it, 3 m up,
        // until FinishControlledMove is called.
        bot.StartControlledMove(HingeJoint, nullptr, {});
        bot.GetObject().SetPosition(PlaceOf(bot) + Up * 3.0f);
    }
};

TEST_F(Bots, EveryFighterOfTheCatalogueHurtsTheOtherSideAndItsGhostDoesNot) {
    // Going through the catalogue brings a newly added fighter under this test without a change
    // here.
    const auto& catalogue = Get<Code::Services::IStaticDataService>().InventoryStaticData();
    for (const bool enemy : {true, false}) {
        for (const auto& item : enemy ? catalogue.EnemiesDatas : catalogue.AlliesDatas) {
            SCOPED_TRACE(item.ID);
            // The ghost stands halfway between the fighter and its target, which are 4 m apart, so
            // it would be well placed to join in.
            engine::Object& ghost = enemy ? *SpawnerOf(GetEngine()).SpawnEnemy(item.ID, Site, {}, true, false)
                                          : *SpawnerOf(GetEngine()).SpawnAlly(item.ID, Site, {}, true);
            ghost.Require<IPreviewItem>().SetupPreview();
            AggroBot& fighter = enemy ? Enemy(item.ID, {0, 0, -2}) : Ally(item.ID, {0, 0, -2});
            AggroBot& target = enemy ? Ally("Knight", {0, 0, 2}) : Enemy("Golem", {0, 0, 2});
            target.SetEnabled(false);
            const float whole = HealthOf(target);
            StartFight();
            Player().WaitUntil([&] { return HealthOf(target) < whole; }, 4, "the first hit");
            // Exactly one blow is allowed for. If the ghost struck as well, more than the
            // fighter's own attack would be missing.
            EXPECT_EQ(HealthOf(target), whole - fighter.Attack());
            EXPECT_EQ(fighter.ObjectType(), enemy ? InventoryObjectType::Enemy : InventoryObjectType::Ally);
            EXPECT_THAT(ghost.Position(), IsNear(Site));
            for (AggroBot* bot : GetScene().FindAll<AggroBot>())
                bot->Remove();
        }
    }
}

TEST_F(Bots, TheRegistryGivesTheNearestOfTheOtherSideWhoMayBeAttacked) {
    const auto& targets = Get<IDamagableTargetsService>();
    // `side` is the side of the one who is looking, so asking for Ally gives the enemy thug.
    const auto targetFor = [&](AggroUnitType side) { return targets.TryGetClosestTarget(Site, side); };
    AggroBot &first = Ally("Boxer", {4, 0, 0}), &second = Ally("Boxer", {-4, 0, 0}), &thug = Enemy("Thug", {0, 0, 1});
    // Both allies are exactly 4 m from Site, and the tie goes to the first. With their agents off,
    // navigation cannot shift them and upset it.
    for (const AggroBot* ally : {&first, &second})
        ally->BotMove().DisableAgent();
    Player().Step();
    EXPECT_EQ(targetFor(AggroUnitType::Ally), &ReceiverOf(thug));
    EXPECT_EQ(targetFor(AggroUnitType::Enemy), &ReceiverOf(first));
    ReceiverOf(first).TakeDamage(1000);
    // No frame passes between the death and this query, so the dead have to drop out at once. The
    // same goes for the removal below.
    EXPECT_EQ(targetFor(AggroUnitType::Enemy), &ReceiverOf(second));
    second.Remove();
    EXPECT_EQ(targetFor(AggroUnitType::Enemy), nullptr);

    ReceiverOf(Hero()).TakeDamage(1000);
    Player().WaitFor("Revive");
    Player().Tap("Revive");
    // Until now the hero could not be attacked. About 4 s after his revival he can, and he becomes
    // the enemies' only target.
    Player().Wait(4.1);
    EXPECT_EQ(targetFor(AggroUnitType::Enemy), &ReceiverOf(Hero()));
}

TEST_F(Bots, ABlowSparesFriendsAndPedestriansAndNeedsItsRecharge) {
    // The bystander and the comrade are each about 0.81 m from the thug, nearer than the target at
    // 0.95 m, so a blow that did not choose would hit them too.
    const NpcBotCharacter& bystander = Pedestrian({0.55f, 0, 0.6f});
    AggroBot& comrade = Enemy("Skeleton", {-0.55f, 0, 0.6f});
    comrade.SetEnabled(false);
    Enemy("Thug");
    const AggroBot& target = Dummy({0, 0, 0.95f});
    StartFight();
    Player().WaitUntil([&] { return HealthOf(target) == 240; }, 2, "a blow");
    // The Knight starts with 260 and loses 20 a blow. The 2.3 s from one blow to the next take in
    // both the recharge and the swing.
    EXPECT_NEAR(Player().WaitUntil([&] { return HealthOf(target) == 220; }, 3, "the next"), 2.3, 0.1);
    EXPECT_EQ(HealthOf(bystander), 40);
    EXPECT_EQ(HealthOf(comrade), 60);
}

TEST_F(Bots, AFighterStepsUpToItsTargetBeforeItSwings) {
    // Each distance is beyond the 1.03 m at which a swing may begin, so the thug has to walk in
    // every round.
    for (const float start : {1.4f, 1.9f, 4.0f}) {
        SCOPED_TRACE(start);
        const AggroBot& thug = Enemy("Thug");
        const MeleeAttack& attack = thug.GetObject().Require<BotEnemyFollower>().GetMeleeAttack();
        const AggroBot& target = Dummy({0, 0, start});
        const float whole = HealthOf(target);
        StartFight();
        Player().WaitUntil([&] { return attack.AttackAnimationPlaying(); }, 4, "the swing");
        EXPECT_LE(glm::length(PlaceOf(target) - PlaceOf(thug)), 1.03f);
        Player().WaitUntil([&] { return HealthOf(target) < whole; }, 2, "the blow");
        for (AggroBot* bot : GetScene().FindAll<AggroBot>())
            bot->Remove();
        Player().Step();
    }
}

TEST_F(Bots, FightersGoOnToTheNextTargetWhenTheirsIsDestroyedAndThenStandDown) {
    const AggroBot &thug = Enemy("Thug", {-2, 0, 0}), &bandit = Enemy("Bandit", {2, 0, 0});
    // The monster is placed as a wanderer, which is why it ends up walking at random while the
    // other two stand idle.
    const AggroBot& monster = PlaceEnemy(GetEngine(), "Gobbler", Site + Vec3(0, 0, -3), true);
    AggroBot &near = Dummy({0, 0, 8}), &far = Dummy({-14, 0, -8});
    StartFight();
    // Waits until the bandit is aiming, so that his target disappears in the middle of an attack.
    Player().WaitUntil([&] { return bandit.IsIn<GunmanShootingState>(); }, 2, "the bandit to aim");
    // The object is destroyed outright, without a death or a Remove. The other target goes through
    // Remove further down, so both ways of losing one are covered.
    near.GetObject().Destroy();
    // The Knight has to lose more than 60 of its 260. At 20 a blow, three from the thug alone
    // would not be enough.
    Player().WaitUntil([&] { return HealthOf(far) < 200; }, 12, "them to find the other");
    far.Remove();
    Player().Step(3);
    EXPECT_TRUE(thug.IsIn<BotAggroIdleState>());
    EXPECT_TRUE(bandit.IsIn<BotAggroIdleState>());
    EXPECT_TRUE(monster.IsIn<WalkingRandomlyState>());
    EXPECT_FLOAT_EQ(monster.BotMove().Agent().Speed(), 1.8f);
}

TEST_F(Bots, AGunmanStepsRoundAWallAndHoldsFireAtASteepAngle) {
    // The wall is 1.5 m wide and stands across the straight line of fire, so a hit requires the
    // gunman to step aside first.
    BuildWall(GetEngine(), Site + Vec3(0, 0, 4)).SetLocalScale({1.5f, 3, 0.1f});
    const AggroBot& bandit = Enemy("Bandit");
    AggroBot& target = Dummy({0, 0, 10});
    StartFight();
    Player().WaitUntil([&] { return HealthOf(target) < 260; }, 15, "a clear shot");
    EXPECT_GT(glm::distance(PlaceOf(bandit), Site), 1);

    // The agent would otherwise tie the target to the ground. It is then set 3 m ahead of the
    // bandit and 3 m up, an angle of 45 degrees.
    target.BotMove().DisableAgent();
    target.GetObject().SetPosition(bandit.GetObject().TransformPoint({0, 3, 3}));
    Player().Step(2);
    // Read two frames after the move, so that damage from the earlier position is not taken for a
    // new hit.
    const float health = HealthOf(target);
    Player().Wait(2);
    EXPECT_EQ(HealthOf(target), health);
}

TEST_F(Bots, RammingKillsAllButGunmenAndTheDeadSinkAway) {
    const Ref thug = Enemy("Golem", {-5, 0, 0}), bandit = Enemy("Bandit", {5, 0, 0});
    const Ref baker = Pedestrian();
    Player().Step();
    for (BotCharacterBase* bot : GetScene().FindAll<BotCharacterBase>())
        bot->OnPushed(engine::axis::Forward, 100);
    Player().Wait(0.4);
    EXPECT_TRUE(bandit->IsAlive());
    // The push carries the dead fighter 2 m forward from where it stood.
    EXPECT_THAT(PlaceOf(*thug), IsNear(Site + Vec3(-5, 0, 2), 0.05f));
    EXPECT_EQ(baker->CurrentStateType(), BotCharacterStateType::Idle);
    // A pedestrian who has been killed must not come back to life when told to walk.
    baker->StartWalkingStreets();
    EXPECT_FALSE(baker->IsAlive());

    // Counted from the push, the bodies still lie on the ground at 3.9 s, are deep below it at 5.3
    // s and are gone at 5.7 s.
    Player().Wait(3.5);
    EXPECT_NEAR(PlaceOf(*thug).y, 0, 0.05);
    Player().Wait(1.4);
    EXPECT_LT(PlaceOf(*thug).y, -2);
    // A dead pedestrian is a ragdoll, so its hips tell where the body is.
    EXPECT_LT(PlaceOf(baker->GetRagdoll().GetHips()).y, -1.5);
    Player().Wait(0.4);
    EXPECT_FALSE(thug || baker);
    EXPECT_THAT(SpawnerOf(GetEngine()).PersistentBotCharacters(), testing::IsEmpty());
}

TEST_F(Bots, WhoeverTheCraneDropsLandsAndCarriesOn) {
    Dummy({0, 0, 14});
    NpcBotCharacter& baker = Pedestrian({-6, 0, 0});
    AggroBot &thug = Enemy("Thug"), &bandit = Enemy("Bandit", {6, 0, -6});
    baker.StartWalkingStreets();
    const std::array<BotCharacterBase*, 3> all{&baker, &thug, &bandit};
    for (BotCharacterBase* bot : all)
        Hoist(*bot);
    // The fight starts while all three hang in the air, and none of them may move because of it.
    StartFight();
    Player().Wait(1);
    for (BotCharacterBase* bot : all) {
        EXPECT_NEAR(PlaceOf(*bot).y, 3, 0.01) << bot->Id();
        EXPECT_FALSE(bot->MovableObject() || bot->RemovableObject());
        bot->FinishControlledMove();
    }
    // A fall from 3 m takes about 0.8 s, which leaves time to land and get going again.
    Player().Wait(1.5);
    for (const BotCharacterBase* bot : all) {
        EXPECT_NEAR(PlaceOf(*bot).y, 0, 0.05) << bot->Id();
        // Landing has to give everything back: the body is kinematic, the agent steers it, and the
        // crane may take it again.
        EXPECT_TRUE(bot->MovableObject() && bot->Body().IsKinematic() && bot->BotMove().Agent().Enabled());
    }
    // The pedestrian was walking before he was lifted but does not resume by himself, whereas the
    // fighters go straight back to their targets.
    EXPECT_TRUE(baker.IsIn<IdleState>());
    EXPECT_TRUE(thug.IsIn<FollowAggroState>());
    EXPECT_TRUE(bandit.IsIn<GunmanReachTargetState>());
}

TEST_F(Bots, AFighterKilledInTheAirFallsToTheGroundAndSinksThere) {
    constexpr double SinkSeconds = 1.5;
    const Ref thug = Enemy("Thug");
    Hoist(*thug);
    thug->FinishControlledMove();
    // After 0.3 s it has fallen less than half a metre, so it dies well above the ground.
    Player().Wait(0.3);
    ReceiverOf(*thug).TakeDamage(1000);
    // The body has to reach the ground and still lie there 3.9 s after death. It sinks only then,
    // and is gone by 5.6 s.
    Player().Wait(3.9);
    EXPECT_NEAR(PlaceOf(*thug).y, 0, 0.01f);
    Player().Wait(0.2 + SinkSeconds);
    EXPECT_FALSE(thug);
}

TEST_F(Bots, ACarriedPedestrianStaysARagdollCanBeHoistedAndGoesWithItsBody) {
    NpcBotCharacter& baker = Pedestrian();
    const Ref hips = baker.GetRagdoll().GetHips().GetObject();
    engine::Object& hand = GetScene().Create("Hand");
    hand.SetPosition(Site + Vec3(4, 3, 0));
    baker.StartControlledMove(Following, &hand, hips->Position());
    Player().Wait(1);
    EXPECT_THAT(hips->Position(), IsNear(hand.Position(), 0.05f));
    baker.FinishControlledMove();
    ReceiverOf(baker).TakeDamage(1000);
    // Longer than it takes a dead fighter to vanish, which shows that a pedestrian who was carried
    // stays behind as a ragdoll.
    Player().Wait(7);
    EXPECT_LT(hips->Position().y, 0.5);
    EXPECT_EQ(baker.CurrentStateType(), BotCharacterStateType::Ragdoll);

    Hoist(baker);
    Player().Wait(1);
    EXPECT_GT(hips->Position().y, 3);
    baker.FinishControlledMove();
    Player().Wait(4);
    EXPECT_THAT(hips->Position(), IsNear(Site + Vec3(4, 0, 0), 1.5f));
    baker.Remove();
    Player().Step(2);
    // The hips were taken as a separate object, so this proves that removing the pedestrian takes
    // the ragdoll along.
    EXPECT_FALSE(hips);
}

TEST_F(Bots, AStreetWalkerTurnsBackOnlyAtADeadEnd) {
    std::vector<const WalkingPoint*> crossings;
    for (const WalkingPoint* point : GetScene().FindAll<WalkingPoint>())
        if (point->ConnectedPoints().size() >= 2)
            crossings.push_back(point);
    ASSERT_GE(crossings.size(), 4u);
    std::vector<std::pair<const NpcBotCharacter*, std::vector<const WalkingPoint*>>> walkers;
    for (std::size_t k = 0; k < 4; ++k) {
        // Spreads the four starts evenly over the list: with 10 crossings they are numbers 0, 2, 5
        // and 7.
        NpcBotCharacter& walker =
            PlacePedestrian(GetEngine(), "Baker", crossings[k * crossings.size() / 4]->Position());
        walker.StartWalkingStreets();
        walkers.emplace_back(&walker, std::vector<const WalkingPoint*>{});
    }
    const auto all = GetScene().FindAll<WalkingPoint>();
    for (int frame = 0; frame < 60 * 90; ++frame) {
        Player().Step();
        // A point is noted when a walker comes within 0.8 m of it. It is not noted again while it
        // is still the last one, or lingering there would look like a series of visits.
        for (auto& [walker, passed] : walkers)
            for (const WalkingPoint* point : all)
                if (glm::length(engine::Horizontal(point->Position() - PlaceOf(*walker))) < 0.8f &&
                    (passed.empty() || passed.back() != point))
                    passed.push_back(point);
    }
    int legs = 0;
    // Three points in a row tell whether the walker turned. A, B, A means it turned back at B,
    // which is allowed only if B has fewer than two connections; A, B, C is a plain walk on.
    for (const auto& [walker, passed] : walkers)
        for (std::size_t k = 2; k < passed.size(); ++k, ++legs)
            if (passed[k] == passed[k - 2]) {
                EXPECT_LT(passed[k - 1]->ConnectedPoints().size(), 2u)
                    << "turned back at " << passed[k - 1]->GetObject().Name();
            }
    // Without enough legs the loop above would pass having checked nothing.
    EXPECT_GE(legs, 12) << "too few points passed to tell";
}

TEST_F(Bots, AStoppedPedestrianTakesUpItsRouteAtItsOwnPace) {
    NpcBotCharacter &baker = Pedestrian(), &stander = Pedestrian({5, 0, 0});
    const auto& animator = *baker.GetObject().GetInChildren<engine::Animator>();
    baker.StartWalkingStreets();
    for (const auto& [speed, gait] : {std::pair(2.0f, 0.48f), {1.5f, 0.24f}, {2.5f, 0.6f}}) {
        baker.BotMove().SetSpeed(speed);
        Player().Wait(0.6);
        EXPECT_NEAR(animator.GetFloat("NormalizedSpeed"), gait, 0.005);
        const Vec3 heading = baker.GetObject().Forward();
        baker.StopToIdle();
        // Turns the pedestrian away from his route, so that he has to find his old heading again
        // and not merely keep it.
        baker.LookAt(Hero().GetObject());
        Player().Wait(0.1);
        baker.ReturnWalkingStreets();
        Player().Wait(0.6);
        EXPECT_THAT(baker.GetObject().Forward(), IsNear(heading, 0.02f));
    }
    // This one never set out, so there is no route to return to and he stays idle.
    stander.ReturnWalkingStreets();
    EXPECT_TRUE(stander.IsIn<IdleState>());
}

TEST_F(Bots, OnlyTheNearestPedestrianStopsAndARagdollLosesItsButtons) {
    Teleport(Site);
    NpcBotCharacter& first = Pedestrian({-2, 0, 4});
    first.StartWalkingStreets();
    Player().Step(4);
    EXPECT_TRUE(first.IsIn<IdleState>());
    // At about 2.2 m he is closer than the first, who is about 4.5 m away, so he takes over the
    // player's attention and the first walks on.
    NpcBotCharacter& nearer = Pedestrian({1, 0, 2});
    Player().Step(4);
    EXPECT_TRUE(first.IsIn<WalkingStreetsState>());
    ASSERT_TRUE(Player().IsShown("Interaction1"));
    nearer.ActivateRagdoll();
    EXPECT_FALSE(Player().IsShown("Interaction1"));
    Player().Step(4);
    // With the first gone only the ragdoll is near, and it must not get the buttons back.
    first.Remove();
    Player().Step(4);
    EXPECT_FALSE(Player().IsShown("Interaction1"));
}

TEST_F(Bots, ExactCollidersWorkOnlyWhileTheWeaponIsOut) {
    // Defines a pedestrian with one collider to switch, one child to strip and a skinned mesh, so
    // that the test does not depend on a particular bot.
    GetEngine().GetContent().Define("Exact", "template", R"({"extends": "Bots/Pedestrian",
        "components": {"CharacterBodyCollider": {"_colliders": ["Head"]}, "SkinRemover": {"_skinsToRemove": ["Spare"]}},
        "children": {"Spare": {}, "Body": {"components": {"MeshCollider": {"enabled": false}, "SkinnedMeshCollider": {}}}}})");
    const engine::Object& bot = GetScene().Instantiate("Exact", Site);
    const auto& head = bot.Find("Head")->Require<engine::Collider>();
    const auto& skin = bot.Find("Body")->Require<engine::MeshCollider>();
    const auto unbaked = skin.SharedMesh();
    Player().Step(10);
    EXPECT_EQ(bot.Find("Spare"), nullptr);
    EXPECT_EQ(skin.SharedMesh(), unbaked);

    WeaponModeService::OnWeaponModeEnabled.Raise();
    EXPECT_TRUE(head.Enabled());
    // Baking does not happen straight away: the mesh is unchanged after four frames and replaced
    // by the eighth.
    Player().Step(4);
    EXPECT_EQ(skin.SharedMesh(), unbaked);
    Player().Step(4);
    EXPECT_NE(skin.SharedMesh(), unbaked);
    WeaponModeService::OnWeaponModeDisabled.Raise();
    EXPECT_FALSE(head.Enabled());
}

TEST_F(Play, PedestriansWanderOnEveryMapWithoutStreets) {
    for (const MapType map : {MapType::Airport, MapType::Meadow, MapType::Construction}) {
        StartMap(map);
        EXPECT_THAT(GetScene().FindAll<BotCharacterBase>(), testing::IsEmpty());
        NpcBotCharacter& jogger = PlacePedestrian(GetEngine(), "Jogger", HeroPosition() + Vec3(0, 0, 8));
        // A pedestrian near the player stops and stands idle, which would spoil the walk, so the
        // player's interactor is switched off.
        Hero().GetObject().Find("Interactor")->SetActive(false);
        jogger.StartWalkingStreets();
        float walked = 0;
        for (int second = 0; second < 40; ++second) {
            const Vec3 before = PlaceOf(jogger);
            Player().Wait(1);
            // Adds up the way second by second, since a wanderer may end close to where he began.
            // More than 50 m in 40 s means over 1.25 m/s on average.
            walked += glm::distance(before, PlaceOf(jogger));
        }
        EXPECT_GT(walked, 50) << engine::EnumName(map);
        QuitToMenu();
    }
}

} // namespace
} // namespace support
