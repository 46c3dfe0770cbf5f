/*
 * Runs the game frame by frame under a benchmark and turns the seconds its work takes into
 * reported figures. A Game sets itself up on construction and enters a map by drawing frames until
 * the state machine reaches its loop and, if asked, until the curtain's object goes inactive.
 * Measure takes wall-clock time and hands it to the benchmark as manual time. Register asks for
 * manual time, so what it registers has to set a time in each iteration, through Measure or by
 * itself.
 */
#include "Bench.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "frame/startup/LoadingCurtain.h"
#include "frame/states/GameStateMachine.h"
#include "frame/staticdata/StaticDataService.h"
#include "world/spawning/InventorySpawningService.h"

#include <chrono>
#include <ctime>

namespace bench {

using engine::Vec3;

Game::Game() {
    SetUp();
    GetEngine().Get<engine::Navigation>().SetRepeatable(false);
}

void Game::DrawFrame() {
    RunFrame();
    GetEngine().Get<engine::Rendering>().Capture(engine::Rendering::NewPicturesPerFrame);
}

void Game::StartMapDrawing(Code::Logic::MapType map) {
    ChooseNewMap(map);
    // One frame is drawn before the state is first asked for.
    do
        DrawFrame();
    while (!Get<Code::Infrastructure::GameStateMachine>().IsIn<Code::Infrastructure::GameLoopState>());
}

void Game::EnterMapDrawing(Code::Logic::MapType map) {
    StartMapDrawing(map);
    while (CurtainIsUp())
        DrawFrame();
}

bool Game::CurtainIsUp() {
    return Get<Code::Infrastructure::LoadingCurtain>().GetObject().ActiveSelf();
}

bool Game::CurtainCoversAll() {
    const engine::Object& curtain = Get<Code::Infrastructure::LoadingCurtain>().GetObject();
    // An active curtain with an alpha of 0.4 is still up but no longer covers all.
    return curtain.ActiveSelf() && curtain.Require<engine::CanvasGroup>().Alpha() >= 1;
}

void Game::Furnish(std::size_t count) {
    constexpr float Reach = 140, Spacing = 3, StartLane = 6;
    auto& physics = GetEngine().Get<engine::Physics>();
    const auto& catalogue = Get<Code::Services::IStaticDataService>().InventoryStaticData().InteriorDatas;
    std::vector<const engine::RigidBody*> pieces;
    // The grid runs from -140 in steps of 3, so the start lane drops the columns at x = -5, -2, 1
    // and 4. Once `count` pieces stand, the inner loop ends at once for every column left.
    for (float x = -Reach; x < Reach; x += Spacing) {
        for (float z = -Reach; z < Reach && pieces.size() < count; z += Spacing) {
            const auto ground = physics.Raycast({{x, 50, z}, engine::axis::Down});
            if (std::abs(x) < StartLane || !ground || std::abs(ground->point.y) > 0.06f ||
                !physics.OverlapBox({x, 1.6f, z}, Vec3(Spacing / 2 - 0.1f)).empty())
                continue;
            // The piece's number picks its kind: with 3 kinds, pieces 0 to 4 get kinds 0, 1, 2, 0,
            // 1. The catalogue must not be empty.
            const std::string& id = catalogue[pieces.size() % catalogue.size()].ID;
            pieces.push_back(Get<Code::Services::IInventorySpawningService>()
                                 .SpawnInterior(id, ground->point, {}, true)
                                 ->Get<engine::RigidBody>());
        }
    }
    if (pieces.size() < count)
        throw std::runtime_error("The town has no room for that much furniture");
    Player().WaitUntil([&] { return std::ranges::all_of(pieces, &engine::RigidBody::IsSleeping); }, 30,
                       "the furniture to rest");
}

double TimeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

namespace {

double CpuTimeOf(clockid_t clock, const std::function<void()>& work) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

} // namespace

double ThreadTimeOf(const std::function<void()>& work) {
    return CpuTimeOf(CLOCK_THREAD_CPUTIME_ID, work);
}

double ProcessTimeOf(const std::function<void()>& work) {
    return CpuTimeOf(CLOCK_PROCESS_CPUTIME_ID, work);
}

double MedianOf(std::vector<double> values) {
    std::ranges::sort(values);
    // The upper of the two middle values when the count is even: 1, 2, 3, 4 gives 3. There must be
    // at least one value.
    return values[values.size() / 2];
}

void Measure(benchmark::State& state, const std::function<void()>& work, const std::function<void()>& prepare) {
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        // Runs outside the timed part, so its cost reaches neither the mean nor the counters.
        if (prepare)
            prepare();
        state.SetIterationTime(times.emplace_back(TimeOf(work)));
    }
    state.counters["median_ms"] = MedianOf(times) * 1000;
    state.counters["worst_ms"] = std::ranges::max(times) * 1000;
}

bool Register(const char* name, int iterations, std::function<void(benchmark::State&)> run) {
    // The pointer that the chain returns becomes true, which lets a file register its benchmarks
    // by initialising a constant array.
    return benchmark::RegisterBenchmark(name, std::move(run))
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace bench
