#pragma once

#include "frame/startup/AssembleGame.h"
#include "sdk/standins/StandIns.h"
#include "support/engine/Driver.h"
#include "support/engine/EngineTest.h"
#include "ui/inventory/InventoryTabType.h"
#include "world/maps/MapType.h"

namespace Gunwright {
class PlayerCharacter;
}

namespace Code::Logic {
class PlayerCamera;
class Vehicle;
} // namespace Code::Logic

namespace support {

/// In km/h; negative when reversing.
float ForwardSpeed(const Code::Logic::Vehicle& vehicle);

/// The whole game with real content, a seed and an empty data folder, standing in its menu. `Player()` works the
/// controls. Any error in the engine's log fails the test, unless `TakeErrors` has fetched it.
class Play : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Ends the run and starts another on the same data folder, with `_options` and `_seed` as they are now.
    void Restart();

    Driver& Player() { return *_driver; }
    engine::Engine& GetEngine() { return *_engine; }
    engine::Scene& GetScene() { return _engine->GetScene(); }
    sdk::StandIns& StandIns() { return _engine->Get<sdk::StandIns>(); }
    /// What the container has bound under that contract.
    template <class Contract>
    Contract& Get() {
        return _engine->GetContainer().Require<Contract>();
    }

    /// From the menu's main screen, watching the ad if the map costs one. Returns when the curtain has gone.
    void StartMap(Code::Logic::MapType map = Code::Logic::MapType::Fallowmere);
    /// Taps a new game of `map` out of the menu, watching the ad that a paid map asks for, and does not wait.
    void ChooseNewMap(Code::Logic::MapType map);
    /// The town without its pedestrians, traffic and monsters.
    void StartQuietTown();
    /// Removes every bot and bot car, as after loading a save of the town, which always brings new monsters.
    void RemovePopulation();
    /// As `StartMap`, from the map's save.
    void LoadSavedMap(Code::Logic::MapType map = Code::Logic::MapType::Fallowmere);
    /// Through the in-map menu.
    void QuitToMenu();
    /// Until that scene is the active one and the curtain has gone.
    void WaitForScene(const std::string& name);

    /// The player's character and his camera, in the map that is loaded.
    Gunwright::PlayerCharacter& Hero();
    engine::Vec3 HeroPosition();
    Code::Logic::PlayerCamera& HeroCamera();
    /// For arranging: stands him there at once, with the view behind him. `heading` is degrees to the right of +z.
    void Teleport(engine::Vec3 position, float heading = 0);
    /// By the stick alone, in a straight line whatever the height. Stops early when `until` holds or he gets into a
    /// vehicle, and ends the test if something is in the way.
    void WalkTo(engine::Vec3 position, const std::function<bool()>& until = {},
                Driver::Where where = Driver::Where::current());
    /// Drags the view until the middle of the screen is on that point, or as near as the pitch allows.
    void LookAt(engine::Vec3 point);

    /// Both do nothing when it is so already. An interstitial that the opening brings is sat through.
    void OpenInventory();
    void CloseInventory();
    /// These open the inventory first, and leave it open. A locked item is unlocked by watching its ads.
    void SelectTab(Code::UI::InventoryTabType tab);
    void SelectItem(Code::UI::InventoryTabType tab, const std::string& id);
    /// Drags the view until the ghost stands about there, on level ground.
    void AimGhostAt(engine::Vec3 position);
    /// Selects the item, waits out the cool-down and aims its ghost: there, or else at the first free spot straight
    /// ahead.
    void ReadyToPlace(Code::UI::InventoryTabType tab, const std::string& id, std::optional<engine::Vec3> position = {});
    /// Readies the item as `ReadyToPlace` does and taps it into place.
    engine::Object& Spawn(Code::UI::InventoryTabType tab, const std::string& id,
                          std::optional<engine::Vec3> position = {}, Driver::Where where = Driver::Where::current());
    /// Through the in-map menu, watching the ad.
    void SaveGame();
    /// Starts the game anew and loads the map's save.
    void LoadGame(Code::Logic::MapType map = Code::Logic::MapType::Fallowmere);

    /// For arranging: a vehicle of the catalogue, without the inventory.
    Code::Logic::Vehicle& PlaceVehicle(const std::string& id, engine::Vec3 position, float heading = 0);
    /// For arranging: stands him a little to the left of its seat.
    void StandBeside(const Code::Logic::Vehicle& vehicle);
    /// Closes the inventory, waits out the pause after an earlier ride, and walks into the seat from outside it.
    void EnterVehicle(const Code::Logic::Vehicle& vehicle, Driver::Where where = Driver::Where::current());
    /// By the button named "Exit" on the panel that is shown.
    void LeaveVehicle(Driver::Where where = Driver::Where::current());
    /// By the car panel, at no more than `speed` km/h. Lets go a few metres short of the place, still rolling.
    void DriveTo(const Code::Logic::Vehicle& car, engine::Vec3 position, float speed,
                 Driver::Where where = Driver::Where::current());
    void BrakeToAStop(const Code::Logic::Vehicle& car, Driver::Where where = Driver::Where::current());
    /// By the stick and the aircraft's panel, taking off if need be. Lets go of the stick a few metres short.
    void FlyTo(const Code::Logic::Vehicle& aircraft, engine::Vec3 position,
               Driver::Where where = Driver::Where::current());
    /// Comes down on the level ground below or just ahead, and stops.
    void Land(const Code::Logic::Vehicle& aircraft, Driver::Where where = Driver::Where::current());

    /// Both wait for the ad card, and return when the game has heard the outcome and the next ad has loaded.
    void WatchAd();
    void CloseAd();

    /// The analytics events since the last call, as `Name` or `Name {"key":"value"}`.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }
    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_log.errors, {}); }

    Code::GameOptions _options;
    std::uint64_t _seed = 1;

private:
    friend class Monkey;

    void Stop();
    void WaitForAd(bool showing);

    engine::log::Capture _log;
    TemporaryFolder _folder;
    std::vector<std::string> _events;
    engine::Subscription _eventsSubscription;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<Driver> _driver;
};

} // namespace support

/// The playthrough `Play.<name>`, with a fixture derived from `Play`. `TEST_F` would name the suite after the fixture.
#define PLAY_WITH(fixture, name) GTEST_TEST_(Play, name, fixture, testing::internal::GetTypeId<support::Play>())
