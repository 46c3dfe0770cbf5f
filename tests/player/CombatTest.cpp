/*
 * Plays through drawing, shooting, dying, reviving and being knocked over, and checks the hero's
 * state and the events raised on the way. Draw is the usual start: it equips the pistol, keeps a
 * reference to it in _gun and shows it. Events are counted or written down by subscriptions that
 * live as long as their local variable, so they have to be made before the act that they watch.
 */
#include "player/OnFoot.h"

#include "engine/render/FollowRig.h"
#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerDeathService.h"
#include "player/character/PlayerStateMachine.h"
#include "player/damage/BotCharacterDamagable.h"
#include "player/damage/Health.h"
#include "player/damage/Ragdoll.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/UnitWeaponsService.h"
#include "player/weapons/WeaponModeService.h"

namespace support {
namespace {

using namespace Code::Logic;
using enum WeaponModeState;
using engine::Vec3;
using testing::ElementsAre;

/// A target that stays where it is when it dies.
struct Dummy final : engine::Component, IMortalCharacter {
    void OnDied(Vec3) override {}
};

/// The player with a pistol to draw.
class Combat : public OnFoot {
protected:
    // Equips first, because _gun is read from the weapons service. It can be called again to get
    // back to EnabledShown: equipping the same id keeps the same weapon.
    void Draw() {
        Mode().EquipWeapon("Pistol_01");
        _gun = Weapons().CurrentWeapon();
        Mode().ChangeStateTo(EnabledShown, false);
        Player().Wait(0.3);
    }

    // The cast is unchecked, so it holds only while the container supplies a WeaponModeService for
    // this interface.
    WeaponModeService& Mode() { return static_cast<WeaponModeService&>(Get<IWeaponModeService>()); }
    IUnitWeaponsService& Weapons() { return *Hero().WeaponsService(); }

    // Turns false once the weapon is destroyed, which is how a replaced gun is noticed.
    engine::Ref<BaseWeapon> _gun;
};

TEST_F(Combat, EachWeaponModeSetsTheWalkTheCrosshairAndTheHand) {
    // DisabledHiddenNotEquipped stands here twice because its walk depends on whether the
    // inventory was opened. DisabledHiddenEquipped is the one disabled state that leaves the gun
    // in hand and raises no event.
    const struct {
        WeaponModeState state;
        bool openedInventory, cameraLook, inHand;
        int disabledEvents;
    } cases[] = {{EnabledShown, false, true, true, 0},
                 {EnabledHidden, false, false, true, 1},
                 {EnabledPreview, true, true, true, 1},
                 {DisabledShown, false, false, false, 1},
                 {DisabledHiddenNotEquipped, false, false, false, 1},
                 {DisabledHiddenNotEquipped, true, true, false, 1},
                 {DisabledHiddenEquipped, false, false, true, 0}};
    for (const auto& [state, openedInventory, cameraLook, inHand, disabledEvents] : cases) {
        SCOPED_TRACE(engine::EnumName(state));
        // Each case starts again from a drawn gun, and subscribes only afterwards, so that what
        // Draw raises is not counted.
        Draw();
        int disabled = 0;
        const auto listening = WeaponModeService::OnWeaponModeDisabled.Subscribe([&] { ++disabled; });
        Mode().ChangeStateTo(state, openedInventory);
        EXPECT_EQ(Hero().StateMachine().IsIn<WalkingCameraLookState>(), cameraLook);
        EXPECT_EQ(_gun->GetObject().ActiveSelf(), inHand);
        EXPECT_EQ(Player().IsShown("CrosshairCanvas/Dot"), state == EnabledShown);
        EXPECT_EQ(disabled, disabledEvents);
    }
}

TEST_F(Combat, OnlyAnotherWeaponReplacesTheOneHeHas) {
    Draw();
    const engine::Ref first = _gun;
    // Neither the same id again nor an unknown one may replace the weapon; only SCAR below does.
    Draw();
    Mode().EquipWeapon("NoSuchWeapon");
    EXPECT_EQ(Weapons().CurrentWeapon(), first.Get());
    Mode().EquipWeapon("SCAR");
    Player().Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Weapons().CurrentWeapon()->GetObject().Parent()->Name(), "WeaponHolder");
}

TEST_F(Combat, TheSideViewLastsWhileAWeaponIsHeldAndTheAimFollowsThePitch) {
    const auto& rig = HeroCamera().GetObject().Require<engine::FollowRig>();
    Draw();
    Weapons().ChangeWeapon(WeaponType::GravityGun);
    // Asking to leave the side view has no effect while a weapon is held: the side is still 0.75
    // afterwards.
    HeroCamera().ExitFromSideMode();
    Player().DragView({0, -5 / 0.075});
    Player().Wait(0.3);
    EXPECT_EQ(rig.CameraSide(), 0.75f);
    EXPECT_NEAR(Rig().AimIKTarget->LocalPosition().y, 0.6, 0.01);

    Weapons().ChangeWeapon(WeaponType::None);
    Mode().ChangeStateTo(DisabledShown, false);
    // With empty hands a further drag must not move the aim target, which stays at the 0.6 reached
    // before.
    Player().DragView({0, 50});
    EXPECT_EQ(rig.CameraSide(), 0.5f);
    EXPECT_NEAR(Rig().AimIKTarget->LocalPosition().y, 0.6, 0.01);
}

TEST_F(Combat, ShotsHitWhatIsUnderTheCrosshairAndOnlyTheKillingOneCounts) {
    // The template names Dummy, so the type has to be registered before the target is
    // instantiated.
    GetEngine().GetRegistry().AddAs<Dummy>("Dummy");
    GetEngine().GetContent().Define("Target", "template", R"({"layer": "Character",
        "components": {"SphereCollider": {"radius": 0.1}, "Health": {}, "Dummy": {}, "BotCharacterDamagable": {}}})");
    engine::Object& target = GetScene().Instantiate("Target", _origin + Vec3(6, 3, 15));
    const Health& health = target.Require<Health>();
    int kills = 0;
    const auto listening = WeaponModeService::KilledCharacter.Subscribe([&] { ++kills; });
    Draw();
    LookAt(target.Position());

    // In preview the gun is on show with the inventory open, and a shot must do no harm.
    Mode().ChangeStateTo(EnabledPreview, true);
    Mode().OnShot();
    EXPECT_EQ(health.CurrentHealth(), 100);

    Draw();
    _gun->StartUse();
    Player().Step();
    EXPECT_EQ(health.CurrentHealth(), 100 - _gun->Damage());
    // The trigger is never released, so firing goes on after the target is dead. Health must stop
    // at 0 and the later hits must not count as kills.
    Player().Wait(6);
    EXPECT_EQ(health.CurrentHealth(), 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(Combat, HeDiesOnceAndRevivesWithHisGunDrawn) {
    Damagable& receiver = *Rig().Damagable;
    std::vector<std::string> order;
    // Adds " limp" when the hips are no longer kinematic at the moment of the event. The list thus
    // shows not only the order but that the ragdoll is let loose after the death screen's event
    // and before Died.
    const auto note = [&](const char* what) {
        return [&order, what, this](auto&&...) {
            order.push_back(what + std::string(Rig().Ragdoll->GetHips().IsKinematic() ? "" : " limp"));
        };
    };
    engine::Subscriptions listening;
    listening += receiver.GetHealth().OnHealthChange.Subscribe(note("health"));
    listening += Get<IPlayerDeathService>().OnPlayerDied.Subscribe(note("screen"));
    listening += Damagable::Died.Subscribe(note("died"));
    listening += receiver.Revived.Subscribe(note("revived"));
    Draw();
    receiver.TakeDamage(500);
    // A blow to the dead must raise nothing, or a second "health" would stand in the list.
    receiver.TakeDamage(1);
    EXPECT_EQ(Weapons().CurrentWeapon(), nullptr);
    Player().Tap("Revive");
    EXPECT_THAT(order, ElementsAre("health", "screen", "died limp", "health", "revived"));
    EXPECT_EQ(Weapons().CurrentWeapon(), _gun.Get());
    EXPECT_TRUE(Hero().StateMachine().IsIn<WalkingCameraLookState>());

    Player().Wait(3);
    // Reviving again starts the protection afresh. It lasts about 4 s of real time: with the
    // game's time stopped he is still protected after 3.9 s, and no longer after 4.1 s.
    receiver.Revive();
    GetEngine().Time().SetTimeScale(0);
    Player().Wait(3.9);
    EXPECT_FALSE(receiver.CanTakeDamageFromEnemies());
    Player().Wait(0.2);
    EXPECT_TRUE(receiver.CanTakeDamageFromEnemies());
}

TEST_F(Combat, AfterDyingInAVehicleHeStandsToItsLeft) {
    // Facing 90 he looks along +x, so his left is +z and he should stand at (0, 0, 1.5).
    StandAt({0, 0, 0}, 90);
    static_cast<PlayerDeathService&>(Get<IPlayerDeathService>()).PlayerDieInVehicle();
    EXPECT_TRUE(Rig().Ragdoll->GetHips().IsKinematic());
    Player().Tap("Revive");
    EXPECT_THAT(Place(), IsNear({0, 0, 1.5}, 0.05f));
    WalkTo(_origin);
}

TEST_F(Combat, ARagdollIsKnockedOverOnceUntilItHasBeenCarried) {
    Ragdoll& ragdoll = *Rig().Ragdoll;
    Hero().OnDied({});
    engine::RigidBody& hips = ragdoll.GetHips();
    // Change of velocity times mass gives the impulse that the hips received, whatever they were
    // doing before.
    const auto impulseOfPush = [&] {
        const Vec3 before = hips.Velocity();
        ragdoll.Push({1, 5, 0}, 10);
        return (hips.Velocity() - before) * hips.Mass();
    };
    EXPECT_THAT(impulseOfPush(), IsNear({18, 30, 0}));
    EXPECT_THAT(impulseOfPush(), IsNear({0, 0, 0}));

    // Picking the ragdoll up and putting it down makes it ready to be knocked over again; without
    // this the next push would give nothing, like the second one above.
    ragdoll.SetupMovedRagdoll(true);
    const Vec3 offset = HeroPosition() - hips.GetObject().Position();
    ragdoll.SetupMovedRagdoll(false);
    EXPECT_THAT(impulseOfPush(), IsNear({18, 30, 0}));
    ragdoll.PushBody({1, 0, 0}, 200);
    EXPECT_TRUE(hips.FreezeRotation());
    Player().Wait(1);
    EXPECT_FALSE(hips.FreezeRotation());
    EXPECT_GT(Place().x, 0.5);
    // The hero's own position has to travel with the hips, or he would be left where he fell.
    EXPECT_THAT(HeroPosition() - hips.GetObject().Position(), IsNear(offset));
}

} // namespace
} // namespace support
