/*
 * Plays the game at random for a set time and checks after each act that it still holds together.
 * A turn may clear the screen, then draws an act by weight and hands it to Try, which performs it
 * and inspects the logged errors and the world. A DriverError means the act was thwarted and stops
 * at Try, while other exceptions reach Run and fail the test with the seed and the last acts.
 * TryControls ends a run and is also one of the acts. Fingers listed in _fingers may outlive the
 * act that put them down.
 */
#include "play/abuse/Monkey.h"

#include "actors/vehicles/Vehicle.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Control.h"
#include "frame/input/IInputService.h"
#include "frame/startup/LoadingCurtain.h"
#include "frame/startup/SceneLoader.h"
#include "player/Armed.h"
#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerCharacter.h"
#include "player/gravitygun/GGunModeService.h"
#include "player/weapons/BaseWeapon.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/weapons/GravityGunUI.h"

#include <fmt/format.h>

namespace support {

using engine::Vec2;
using engine::Vec3;

namespace {

void Require(bool holds, const std::string& fault) {
    if (!holds)
        throw std::runtime_error(fault);
}

} // namespace

// The acts draw from this one generator, so adding, dropping or reordering a draw changes the game
// that a seed plays.
Monkey::Monkey(Play& play, std::uint64_t seed, bool talkative)
    : _play(play), _seed(seed), _talkative(talkative), _random(seed) {}

void Monkey::Run(double minutes) {
    try {
        // Lets SecondsPlayed start from zero whatever the clock shows: begun at 5, it gives -5 +
        // 65 = 60 once the clock shows 65.
        _secondsBeforeRestart = -_play.GetEngine().Time().Now();
        while (SecondsPlayed() < minutes * 60)
            TakeTurn();
        TryControls();
    } catch (const std::exception& fault) {
        ADD_FAILURE() << fmt::format("{}\nSeed {}, after {:.1f} s, in {}. The last acts:\n{}", fault.what(), _seed,
                                     SecondsPlayed(), _play.GetScene().ActiveName(), fmt::join(_lastActs, "\n"));
        Player().Shot(fmt::format("Monkey-{}", _seed));
    }
}

void Monkey::TakeTurn() {
    if (Chance(0.8f))
        Uncover();
    if (Chance(0.4f))
        LiftFingers();
    // Asked after Uncover and LiftFingers, since both let frames pass in which the scene can
    // change.
    if (!IsInMap())
        return Try(Chance(0.3f) ? Act{"fumble", 1, &Monkey::Fumble} : Act{"enter a map", 1, &Monkey::EnterMap});

    // Holds each act as many times as it weighs, so an even pick favours the heavy ones. On foot
    // the two tables make 105 + 114 = 219 lots, 24 of them "grab". The pointers stay valid because
    // the tables are static.
    std::vector<const Act*> lots;
    for (const auto* acts : {&ActsAnywhere, Ridden() ? &ActsInVehicles : &ActsOnFoot})
        for (const Act& act : *acts)
            lots.insert(lots.end(), act.weight, &act);
    Try(*_random.Pick(lots));
}

void Monkey::Try(const Act& act) {
    Note(act.name);
    try {
        (this->*act.perform)();
    } catch (const DriverError& obstacle) {
        const std::string_view text = obstacle.what();
        // Drops what stands before the first ": ", so "a: b" is noted as "given up: b".
        Note(fmt::format("  given up{}", text.substr(text.find(": "))));
    }
    // Reached after a thwarted act too, so a button or stick it was holding does not carry over
    // into the next act.
    Player().ReleaseAll();
    if (Player().CanTap("NewGame"))
        RequireNoControlsOfMaps();
    for (const std::string& error : _play.TakeErrors())
        Require(false, "Logged: " + error);
    if (IsInMap())
        _watch.Check(_play.GetEngine());
}

void Monkey::Note(std::string_view what) {
    constexpr std::size_t ActsRemembered = 16;
    _lastActs.push_back(fmt::format("{:8.2f} {}", SecondsPlayed(), what));
    if (_lastActs.size() > ActsRemembered)
        _lastActs.pop_front();
    // std::endl flushes, so the line is out even if the act then hangs or crashes the game.
    if (_talkative)
        std::cout << _lastActs.back() << std::endl;
}

double Monkey::SecondsPlayed() const {
    return _secondsBeforeRestart + _play.GetEngine().Time().Now();
}

bool Monkey::IsInMap() const {
    return _play.GetScene().ActiveName() != Code::Infrastructure::MenuSceneName &&
           !_play.Get<Code::Infrastructure::LoadingCurtain>().GetObject().ActiveSelf();
}

// Looks up the parents, so he counts as riding while his object hangs below a vehicle's.
Code::Logic::Vehicle* Monkey::Ridden() const {
    return _play.Hero().GetObject().GetInParents<Code::Logic::Vehicle>();
}

bool Monkey::TapIfShown(const std::string& control) {
    const bool shown = Player().CanTap(control);
    if (shown)
        Player().Tap(control);
    return shown;
}

// Peels off one layer per round, because closing one thing may reveal another. After the last
// round it returns without complaint, so callers must still check what they need.
void Monkey::Uncover() {
    constexpr int MostLayers = 8;
    constexpr double LongestSeconds = 30;
    const auto isClear = [&] {
        return !_play.StandIns().IsAdShowing() && !Player().IsShown("AdCountdown") &&
               !_play.Get<Code::Infrastructure::LoadingCurtain>().GetObject().ActiveSelf();
    };
    for (int layer = 0; layer < MostLayers; ++layer) {
        if (_play.StandIns().IsAdShowing() && Chance(0.2f))
            TapIfShown("CloseAd");
        // Allows thirty waits of a second, for the ad, its countdown and the curtain together, and
        // throws on the next look.
        for (int second = 0; !isClear(); ++second) {
            Require(second < LongestSeconds, "An ad or the curtain never goes");
            Player().Wait(1);
        }
        Player().Step(2);
        const std::array ways{"FailedAdPopup/Apply", "Cancel", "ReviveButton"};
        // none_of stops at the first button that could be tapped, which leads to another round.
        // Only a clear screen with none of the three ends the loop.
        if (isClear() && std::ranges::none_of(ways, [&](const char* way) { return TapIfShown(way); }))
            return;
        Player().Wait(0.4);
    }
}

void Monkey::CloseWindows() {
    // The button also opens the menu, as Save uses it, so it is tapped only while the panel is up.
    if (Player().IsShown("MenuPanel"))
        TapIfShown("MenuButton");
    _play.CloseInventory();
    TapIfShown("Close");
}

void Monkey::LiftFingers() {
    // The list is emptied before the first finger is lifted, so no finger can be lifted twice.
    for (const int finger : std::exchange(_fingers, {}))
        _play.GetEngine().Get<engine::Input>().LiftFinger(finger);
    // Gives the game frames in which to notice the release before the caller goes on.
    Player().Step(2);
}

void Monkey::TryControls() {
    Note("try the controls");
    try {
        if (!ComeToRest())
            return;
        RequireNothingStuck();
        RequireControlsAnswer();
    } catch (const DriverError& obstacle) {
        // Here it is a fault, which must not pass for an act that was thwarted.
        throw std::runtime_error(obstacle.what());
    }
}

bool Monkey::ComeToRest() {
    constexpr int MostAttempts = 10;
    LiftFingers();
    // Undoes ChangeAdSupply, so that a poor supply of ads does not spoil the checks.
    _play.StandIns().Supply() = {};
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        Uncover();
        if (!IsInMap())
            return false;
        _play.RemovePopulation();
        if (Player().IsShown("MenuPanel"))
            TapIfShown("MenuButton");
        // Remove may have left the inventory open in its removing mode, so the mode is set back
        // before the window is closed.
        for (const char* way : {"SpawnMode", "Close"})
            TapIfShown(way);
        // When the exit cannot be tapped, "Switch" may bring it up for the next attempt, as in
        // GetOut.
        if (!TapIfShown("PlayerControlCanvas/Exit"))
            TapIfShown("Switch");
        // A rocket may still be in the air, or an aircraft falling.
        Player().Wait(1);
        if (Player().CanTap("JumpButton") && !Player().IsShown("Close") && !Player().IsShown("AdCountdown"))
            return true;
    }
    throw std::runtime_error("The player cannot get back on his feet");
}

void Monkey::RequireNothingStuck() {
    using Code::Logic::WeaponType;
    const auto& input = _play.Get<Code::Services::IInputService>();
    Require(!_play.GetEngine().Time().IsHeld(), "Game time stands still");
    Require(!input.HasVehicleInput() && !input.HasCameraInput(), "An axis is stuck");
    for (const engine::Control* control : _play.GetScene().FindAll<engine::Control>())
        Require(!control->IsPressed(), control->GetObject().Path() + " is stuck");
    for (const char* control : {"PlayerControlCanvas/Exit", "InventoryActions", "Unhook"})
        Require(!Player().IsShown(control), std::string(control) + " is left on screen");
    Require(Player().IsShown("SwitchGravityGun"), "The weapon bar has gone");
    Require(!_play.Get<Code::UI::InventoryWindow>().Ghost(), "The ghost is left standing");

    const WeaponType held = HeldBy(_play.Hero());
    // Both buttons must agree with the weapon: the gravity gun shows only the grab button, no
    // weapon shows neither, and others show only the fire button.
    Require(Player().IsShown("GrabButton") == (held == WeaponType::GravityGun), "The grab button belies his hands");
    Require(Player().IsShown("FireButton") == (held != WeaponType::GravityGun && held != WeaponType::None),
            "The fire button belies his hands");
    Require(!_play.Get<Code::UI::IGravityGunUI>().GGunModeService().MovingObject(), "The gravity gun does not let go");
    Require(HealthOf(_play.Hero()) > 0, "The player is up without any health");
    // Allows a tilt of about 8 degrees, whose cosine is 0.99.
    Require(_play.Hero().GetObject().Up().y > 0.99f, "The player leans");
    // A body that physics moves must feel gravity, or a thing let go in the air would hang there.
    for (const Code::Logic::PlacedObject* thing : _play.GetScene().FindAll<Code::Logic::PlacedObject>())
        Require(thing->Body().IsKinematic() || thing->Body().UseGravity(),
                thing->GetObject().Path() + " is weightless");
}

void Monkey::RequireNoControlsOfMaps() {
    for (const char* canvas : {"JoystickCanvas", "PlayerControlCanvas", "GameWindowsCanvas"})
        Require(!Player().IsShown(canvas), std::string(canvas) + " shows in the menu");
}

void Monkey::RequireControlsAnswer() {
    bool fired = false;
    // The handler writes to fired by reference; declared after it, the subscription is destroyed
    // first.
    const engine::Subscription listening = Code::Logic::BaseWeapon::OnShot.Subscribe([&](auto) { fired = true; });
    const Vec3 view = _play.HeroCamera().GetObject().Forward();
    Player().DragView({200, 0});
    // For unit vectors, 0.01 is a turn of a little over half a degree.
    Require(glm::distance(view, _play.HeroCamera().GetObject().Forward()) > 0.01f, "The view does not turn");
    Require(!fired, "The gun fires by itself");

    _play.OpenInventory();
    Require(Player().IsShown("ItemPanel"), "The inventory does not open");
    _play.CloseInventory();

    // He may be hemmed in on some sides, or step straight into a seat or an offer.
    const std::array<Vec2, 4> ways{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    // any_of stops at the first direction that works, so one free side is enough.
    const auto walks = [&](Vec2 way) {
        const Vec3 start = _play.HeroPosition();
        Player().PushFor("JoystickCanvas/Stick", way, 0.4);
        return glm::distance(start, _play.HeroPosition()) > 0.2f || Ridden() || _play.StandIns().IsAdShowing();
    };
    Require(std::ranges::any_of(ways, walks), "The player cannot walk");
}

} // namespace support
