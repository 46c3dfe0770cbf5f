#pragma once

#include "support/game/Play.h"

#include <benchmark/benchmark.h>

namespace bench {

/// The real game, worked as the playthroughs work it, but without waiting for navigation rebuilds.
class Game final : public support::Play {
public:
    Game();
    ~Game() override { TearDown(); }

    using Play::CloseInventory, Play::OpenInventory, Play::ReadyToPlace, Play::StartMap, Play::StartQuietTown,
        Play::Teleport;
    using Play::Get, Play::GetEngine, Play::GetScene, Play::Player;

    void RunFrame() { GetEngine().RunFrame(support::FrameSeconds); }
    /// Runs a frame and draws it, returning when the picture is finished.
    void DrawFrame();
    /// Starts a new game in `map` as `StartMap` does, drawing every frame, and returns once the game has begun, with
    /// the curtain still up.
    void StartMapDrawing(Code::Logic::MapType map);
    /// The same, on until the curtain has gone: the map is then as a player first sees it.
    void EnterMapDrawing(Code::Logic::MapType map = Code::Logic::MapType::Fallowmere);
    /// Whether the curtain over a load is still up, or fading.
    bool CurtainIsUp();
    /// Whether the curtain is up and still hides the whole screen, before it begins to fade.
    bool CurtainCoversAll();
    /// Pieces of every kind, each on a free and level spot away from the start and the roads, all at rest.
    void Furnish(std::size_t count);

private:
    void TestBody() override {}
};

/// Seconds that `work` takes.
double TimeOf(const std::function<void()>& work);
/// In seconds, of this thread's own work: what it spends waiting for others is left out.
double ThreadTimeOf(const std::function<void()>& work);
/// In seconds, of the work of every thread of the process, the renderer's and the bakers' included.
double ProcessTimeOf(const std::function<void()>& work);
double MedianOf(std::vector<double> values);

/// Times `work` in every iteration, after `prepare`, and reports the median and the worst beside the mean.
void Measure(benchmark::State& state, const std::function<void()>& work, const std::function<void()>& prepare = {});

/// Registers a benchmark that times itself, for a fixed number of iterations.
bool Register(const char* name, int iterations, std::function<void(benchmark::State&)> run);

} // namespace bench
