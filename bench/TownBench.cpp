#include "Bench.h"

#include "engine/input/Input.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/Rendering.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "frame/states/GameStateMachine.h"
#include "frame/staticdata/StaticDataService.h"
#include "world/buildings/Building.h"
#include "world/spawning/InventorySpawningService.h"

#include <thread>

namespace bench {
namespace {

using engine::Vec3;

/// The frames drawn, what each cost the game's own thread and what it drew.
class FrameLog {
public:
    void Draw(Game& game) {
        _gameThread.push_back(ThreadTimeOf([&] { game.DrawFrame(); }) * 1000);
        const engine::DrawCounters& counters = game.GetEngine().Get<engine::Rendering>().Counters();
        _triangles.push_back(counters.triangles);
        _drawCalls.push_back(counters.drawCalls);
    }

    void Report(benchmark::State& state) const {
        state.counters["game_thread_ms"] = MedianOf(_gameThread);
        state.counters["triangles"] = MedianOf(_triangles);
        state.counters["most_triangles"] = std::ranges::max(_triangles);
        state.counters["draw_calls"] = MedianOf(_drawCalls);
        state.counters["most_draw_calls"] = std::ranges::max(_drawCalls);
    }

private:
    std::vector<double> _triangles, _drawCalls, _gameThread;
};

// The player is set down along the town's tour, a running frame's distance at a time.
void DrawTown(benchmark::State& state) {
    constexpr float Stride = 8.75f / 60;
    Game game;
    game.EnterMapDrawing();
    const auto& stops = game.GetScene().Find("Tour")->Children();
    std::size_t next = 0;
    Vec3 position = game.GetScene().Find("PlayerStart")->Position();

    FrameLog log;
    Measure(
        state, [&] { log.Draw(game); },
        [&] {
            if (position == stops[next]->Position())
                next = (next + 1) % stops.size();
            const Vec3 goal = stops[next]->Position();
            const float heading = engine::EulerAngles(engine::LookRotation(goal - position)).y;
            position = engine::MoveTowards(position, goal, Stride);
            game.Teleport(position, heading);
        });
    log.Report(state);
}

/// The player stands where the town starts him, on the square, which shows more of the town than most of the tour.
void DrawStanding(benchmark::State& state) {
    Game game;
    game.EnterMapDrawing();
    FrameLog log;
    Measure(state, [&] { log.Draw(game); });
    log.Report(state);
}

/// An iteration is a rebuild from start to end. "held_ms" is the longest frame of a rebuild that nobody waits for, and
/// "work_ms" the CPU time that a rebuild takes, summed over every thread that bakes.
void RebuildNavigation(benchmark::State& state, bool fromNothing) {
    Game game;
    game.StartQuietTown();
    auto& surface = *game.GetScene().FindFirst<engine::NavSurface>();
    engine::Ref<engine::Object> building;
    const auto change = [&] {
        surface.FinishRebuild();
        if (fromNothing) {
            surface.SetEnabled(false);
            surface.SetEnabled(true);
        } else {
            building->SetPosition(building->Position() * Vec3(-1, 1, 1));
        }
    };
    const auto start = [&] { surface.RebuildAsync(surface.Area(), surface.Layers()); };
    building = game.Get<Code::Services::IInventorySpawningService>()
                   .SpawnBuilding("Cottage", {9, 0, -34}, {}, true)
                   ->GameObject();

    std::vector<double> held, work;
    Measure(
        state, [&] { work.push_back(ProcessTimeOf([&] { start(), surface.FinishRebuild(); })); },
        [&] {
            change();
            double longest = TimeOf([&] { start(); });
            std::this_thread::sleep_for(std::chrono::milliseconds(fromNothing ? 1000 : 100));
            while (surface.IsRebuilding())
                longest = std::max(longest, TimeOf([&] { game.RunFrame(); }));
            held.push_back(longest);
            change();
        });
    state.counters["held_ms"] = MedianOf(held) * 1000;
    state.counters["work_ms"] = MedianOf(work) * 1000;
}

// Each iteration is a new run of the game, so nothing of the town has been loaded but its picture in the menu.
void LoadTown(benchmark::State& state) {
    std::optional<Game> game;
    const auto play = [&] {
        game->Player().Tap("PlayFree");
        do
            game->DrawFrame();
        while (!game->Get<Code::Infrastructure::GameStateMachine>().IsIn<Code::Infrastructure::GameLoopState>());
    };
    Measure(state, play, [&] {
        game.emplace().Player().Tap("NewGame");
        game->DrawFrame();
    });
}

void StartToMenu(benchmark::State& state) {
    std::optional<Game> game;
    Measure(
        state, [&] { game.emplace().DrawFrame(); }, [&] { game.reset(); });
}

/// An iteration is one drawn frame; the first is the one in which the inventory opens for the first time.
void OpenInventory(benchmark::State& state) {
    Game game;
    game.EnterMapDrawing();
    game.Player().Tap("InventoryButton");
    Measure(state, [&] { game.DrawFrame(); });
}

/// An iteration places one of the town's buildings from the inventory, each in turn (the town offers 26), on the first
/// free spot of the square ahead of the player, as a player taps it there. It takes the longest frame from the tap to
/// two seconds after, and then takes the building away again.
void PlaceBuilding(benchmark::State& state) {
    constexpr engine::Vec3 Stand{0, 0, -35};
    constexpr int FramesBefore = 10, FramesAfter = 120;
    Game game;
    game.EnterMapDrawing();
    std::vector<std::string> buildings;
    for (const auto& building : game.Get<Code::Services::IStaticDataService>().InventoryStaticData().BuildingDatas)
        if (building.IsOfferedOn(Code::Logic::MapType::Fallowmere))
            buildings.push_back(building.ID);
    const auto& placed = game.Get<Code::Services::IInventorySpawningService>().PersistentBuildings();
    std::vector<double> longest;
    for ([[maybe_unused]] auto iteration : state) {
        game.Teleport(Stand);
        game.ReadyToPlace(Code::UI::InventoryTabType::Buildings, buildings[longest.size() % buildings.size()]);
        for (int frame = 0; frame < FramesBefore; ++frame)
            game.DrawFrame();
        const int finger = game.Player().Touch(game.Player().MiddleOf("InventoryActions/Spawn"));
        const std::size_t before = placed.size();
        double worst = TimeOf([&] {
            game.GetEngine().Get<engine::Input>().LiftFinger(finger);
            game.DrawFrame();
        });
        if (placed.size() != before + 1) {
            state.SkipWithError("the building was not placed");
            return;
        }
        const engine::Ref<Code::Logic::IPersistentObject> building = placed.back();
        for (int frame = 0; frame < FramesAfter; ++frame)
            worst = std::max(worst, TimeOf([&] { game.DrawFrame(); }));
        state.SetIterationTime(longest.emplace_back(worst));
        game.CloseInventory();
        dynamic_cast<Code::Logic::IRemovableObject&>(*building).Remove();
        game.Player().Step();
    }
    state.counters["median_ms"] = MedianOf(longest) * 1000;
    state.counters["worst_ms"] = std::ranges::max(longest) * 1000;
}

/// An iteration is a new run of the game into a map, the maps in turn. It takes the longest frame from the moment the
/// curtain over the load begins to lift to two seconds after it has gone.
void DrawFirstFrames(benchmark::State& state) {
    constexpr Code::Logic::MapType Maps[] = {Code::Logic::MapType::Fallowmere, Code::Logic::MapType::Airport,
                                             Code::Logic::MapType::Meadow, Code::Logic::MapType::Construction};
    constexpr int FramesAfterLoad = 120;
    std::vector<double> longest;
    for ([[maybe_unused]] auto iteration : state) {
        Game game;
        game.DrawFrame();
        game.StartMapDrawing(Maps[longest.size() % std::size(Maps)]);
        while (game.CurtainCoversAll())
            game.DrawFrame();
        double worst = 0;
        while (game.CurtainIsUp())
            worst = std::max(worst, TimeOf([&] { game.DrawFrame(); }));
        for (int frame = 0; frame < FramesAfterLoad; ++frame)
            worst = std::max(worst, TimeOf([&] { game.DrawFrame(); }));
        state.SetIterationTime(longest.emplace_back(worst));
    }
    state.counters["median_ms"] = MedianOf(longest) * 1000;
    state.counters["worst_ms"] = std::ranges::max(longest) * 1000;
}

void Save(benchmark::State& state) {
    Game game;
    game.StartMap();
    game.Furnish(2000);
    Measure(state, [&] {
        if (!game.Get<Code::Services::ISavePersistentObjectsService>().SaveAllData())
            state.SkipWithError("the save was not written");
    });
}

const bool registered[] = {
    Register("Draw/Town", 1400, DrawTown),
    Register("Draw/Standing", 400, DrawStanding),
    Register("Draw/InventoryOpening", 30, OpenInventory),
    Register("Draw/FirstFrames", 8, DrawFirstFrames),
    Register("Draw/PlacingBuilding", 26, PlaceBuilding),
    Register("Nav/AfterBuilding", 15, [](auto& state) { RebuildNavigation(state, false); }),
    Register("Nav/Whole", 7, [](auto& state) { RebuildNavigation(state, true); }),
    Register("Load/Menu", 5, StartToMenu),
    Register("Load/Town", 5, LoadTown),
    Register("Save/2000", 15, Save),
};

} // namespace
} // namespace bench
