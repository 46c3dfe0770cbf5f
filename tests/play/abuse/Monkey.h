#pragma once

#include "play/abuse/WorldWatch.h"
#include "support/game/Play.h"

#include <deque>

namespace Code::Logic {
class PlacedObject;
}

namespace Code::UI {
struct InventoryTab;
}

namespace support {

/// Plays without a plan: stray fingers on whatever is on screen, mixed with purposeful acts in any order. An act that
/// is thwarted, by a popup or by dying say, is simply given up. The same seed plays the same game.
class Monkey {
public:
    /// The seed also chooses the first map. A talkative monkey prints each act before it does it.
    Monkey(Play& play, std::uint64_t seed, bool talkative = false);

    /// For so much game time, and then tries the controls. A fault fails the test, naming the seed and the last acts.
    void Run(double minutes);

private:
    struct Act {
        std::string_view name;
        int weight;
        void (Monkey::*perform)();
    };
    static const std::vector<Act> ActsAnywhere, ActsOnFoot, ActsInVehicles;

    void TakeTurn();
    void Try(const Act& act);
    void Note(std::string_view what);
    double SecondsPlayed() const;

    /// Gets rid of what covers the controls: an ad, the curtain, a popup or the death screen.
    void Uncover();
    void CloseWindows();
    void LiftFingers();
    /// Throws unless the player can be brought back on foot, where nothing is stuck and he can look, walk and build.
    void TryControls();
    /// On foot, alone, with no window open. False when he is in no map.
    bool ComeToRest();
    void RequireNothingStuck();
    void RequireControlsAnswer();
    void RequireNoControlsOfMaps();

    void Fumble();
    void PressKeys();
    void Idle();
    void LoseFocus();
    void Stutter();
    void ChangeAdSupply();
    void Harm();
    void RemoveAnything();
    void Scatter();
    void Die();
    void Save();
    void Quit();
    void Restart();
    void EnterMap();

    void Roam();
    void Travel();
    void Spawn();
    void Remove();
    void Fire();
    void Grab();
    void DropHouse();
    void SaveWhileCarrying();
    void BuildOnRoad();
    void Board();
    void Hook();

    void Drive();
    void GetOut();

    Driver& Player() const { return _play.Player(); }
    bool Chance(float probability) { return _random.Value() < probability; }
    engine::Vec2 AnyDirection() { return {_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)}; }
    void WaitUpTo(float seconds) { Player().Wait(_random.Range(0.0f, seconds)); }
    bool IsInMap() const;
    /// Null on foot.
    Code::Logic::Vehicle* Ridden() const;
    bool TapIfShown(const std::string& control);
    /// A stray finger, which stays down until a later act happens to lift it.
    void PutFingerOn(engine::Vec2 pixel);
    std::vector<engine::Vec2> ControlsOnScreen() const;
    const std::string& AnyItem(const Code::UI::InventoryTab& tab);
    /// Without the inventory, so far from the point. Right on the point it needs no room.
    void PlaceAnything(engine::Vec3 point, float nearest, float farthest);
    void SelectAnyItem(Code::UI::InventoryTabType tab);
    /// These give up the act when there is no such thing or no room.
    template <class T>
    T& Any();
    engine::Vec3 FreeSpotNear(engine::Vec3 point, float distance, float room);
    void StandNear(engine::Vec3 point, float distance);
    void FaceAnything();
    /// Takes up the gravity gun, or gives up.
    void TakeGravityGun();
    /// Holds the gun on what he faces and swings it about. The finger stays on the button.
    void Lift(const Code::Logic::PlacedObject* thing = nullptr);
    void Board(Code::Logic::Vehicle& vehicle);

    Play& _play;
    std::uint64_t _seed;
    bool _talkative;
    engine::Rng _random;
    WorldWatch _watch;
    std::vector<int> _fingers;
    std::deque<std::string> _lastActs;
    /// The driver counts its own fingers from 0.
    int _nextFinger = 1'000'000;
    std::uint64_t _mapsEntered = 0;
    double _secondsBeforeRestart = 0;
};

} // namespace support
