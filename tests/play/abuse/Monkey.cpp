#include "play/abuse/Monkey.h"

#include "actors/vehicles/Vehicle.h"
#include "engine/ui/Control.h"
#include "frame/input/IInputService.h"
#include "frame/startup/LoadingCurtain.h"
#include "frame/startup/SceneLoader.h"
#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerCharacter.h"
#include "player/gravitygun/GGunModeService.h"
#include "player/weapons/BaseWeapon.h"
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

Monkey::Monkey(Play& play, std::uint64_t seed, bool talkative)
    : _play(play), _seed(seed), _talkative(talkative), _random(seed) {}

void Monkey::Run(double minutes) {
    try {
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
    if (!IsInMap())
        return Try(Chance(0.3f) ? Act{"fumble", 1, &Monkey::Fumble} : Act{"enter a map", 1, &Monkey::EnterMap});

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
        Note(fmt::format("  given up{}", text.substr(text.find(": "))));
    }
    Player().ReleaseAll();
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

Code::Logic::Vehicle* Monkey::Ridden() const {
    return _play.Hero().GetObject().GetInParents<Code::Logic::Vehicle>();
}

bool Monkey::TapIfShown(const std::string& control) {
    const bool shown = Player().CanTap(control);
    if (shown)
        Player().Tap(control);
    return shown;
}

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
        for (int second = 0; !isClear(); ++second) {
            Require(second < LongestSeconds, "An ad or the curtain never goes");
            Player().Wait(1);
        }
        Player().Step(2);
        const std::array ways{"FailedAdPopup/Apply", "Cancel", "ReviveButton"};
        if (isClear() && std::ranges::none_of(ways, [&](const char* way) { return TapIfShown(way); }))
            return;
        Player().Wait(0.4);
    }
}

void Monkey::CloseWindows() {
    _play.CloseInventory();
    TapIfShown("Close");
    if (Player().IsShown("MenuPanel"))
        TapIfShown("MenuButton");
}

void Monkey::LiftFingers() {
    for (const int finger : std::exchange(_fingers, {}))
        _play.GetEngine().Get<engine::Input>().LiftFinger(finger);
    Player().Step(2);
}

void Monkey::TryControls() {
    Note("try the controls");
    LiftFingers();
    _play.StandIns().Supply() = {};
    Uncover();
    if (!IsInMap())
        return;
    // Until a second has passed in peace: a rocket may be in the air, or an aircraft falling.
    for (int attempt = 0; attempt == 0 || !Player().CanTap("JumpButton") || Player().IsShown("Close"); ++attempt) {
        Require(attempt < 10, "The player cannot get back on his feet");
        if (!IsInMap())
            return;
        _play.RemovePopulation();
        for (const char* way : {"SpawnMode", "Close"})
            TapIfShown(way);
        if (!TapIfShown("PlayerControlCanvas/Exit"))
            TapIfShown("Switch");
        Player().Wait(1);
        Uncover();
    }

    const auto& input = _play.Get<Code::Services::IInputService>();
    Require(!_play.GetEngine().Time().IsHeld(), "Game time stands still");
    Require(!input.HasVehicleInput() && !input.HasCameraInput(), "An axis is stuck");
    Require(!_play.Get<Code::UI::IGravityGunUI>().GGunModeService().MovingObject(), "The gravity gun does not let go");
    for (const engine::Control* control : _play.GetScene().FindAll<engine::Control>())
        Require(!control->IsPressed(), control->GetObject().Path() + " is stuck");
    bool fired = false;
    const engine::Subscription listening = Code::Logic::BaseWeapon::OnShot.Subscribe([&](auto) { fired = true; });

    const Vec3 view = _play.HeroCamera().GetObject().Forward();
    Player().DragView({200, 0});
    Require(glm::distance(view, _play.HeroCamera().GetObject().Forward()) > 0.01f, "The view does not turn");
    Require(!fired, "The gun fires by itself");

    _play.OpenInventory();
    Require(Player().IsShown("ItemPanel"), "The inventory does not open");
    _play.CloseInventory();

    // He may be hemmed in on some sides.
    const std::array<Vec2, 4> ways{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    const auto walks = [&](Vec2 way) {
        const Vec3 start = _play.HeroPosition();
        Player().PushFor("JoystickCanvas/Stick", way, 0.4);
        return glm::distance(start, _play.HeroPosition()) > 0.2f;
    };
    Require(std::ranges::any_of(ways, walks), "The player cannot walk");
}

} // namespace support
