/*
 * Times single undrawn frames of the running game, either with the player running to and fro among
 * resting furniture or with two sides in battle. Only the frame itself is timed: steering and
 * healing happen in the preparation that Measure runs before it. The array at the end registers
 * each case as the program starts.
 */
#include "Bench.h"

#include "player/damage/Health.h"
#include "world/spawning/InventorySpawningService.h"

namespace bench {
namespace {

using engine::Vec3;

void RunThroughTheTown(benchmark::State& state, std::size_t furniture) {
    constexpr int FramesEachWay = 120;
    Game game;
    game.StartMap();
    game.Furnish(furniture);
    int frame = 0;
    Measure(
        state, [&] { game.RunFrame(); },
        [&] {
            // The stick is pushed only when the direction changes: forward at frame 0, back at
            // 120, forward again at 240.
            if (frame % FramesEachWay == 0)
                game.Player().Push("Stick", {0, frame / FramesEachWay % 2 == 0 ? 1 : -1});
            ++frame;
        });
}

// Two sides of melee fighters and gunmen face each other on the square. Their wounds heal, so that the number holds.
void Battle(benchmark::State& state, int bots) {
    constexpr int Ranks = 5;
    constexpr float Spacing = 1.8f, Gap = 6, MiddleZ = -22;
    Game game;
    game.StartQuietTown();
    game.Teleport({0, 0, 10});
    auto& spawning = game.Get<Code::Services::IInventorySpawningService>();
    std::vector<engine::Ref<Code::Logic::Health>> healths;
    for (int index = 0; index < bots / 2; ++index) {
        // With 50 bots there are 25 pairs. Pair 7 is in column 1 and rank 2, so x = (1 - 2.5) *
        // 1.8 = -2.7 and depth = 6 + 2 * 1.8 = 9.6, which puts the enemy at z = -31.6 and the ally
        // at -12.4. Being odd, it is unarmed.
        const float x = (static_cast<float>(index / Ranks) - static_cast<float>(bots / 2 / Ranks) / 2) * Spacing;
        const float depth = Gap + static_cast<float>(index % Ranks) * Spacing;
        const bool armed = index % 2 == 0;
        for (engine::Object* bot :
             {spawning.SpawnEnemy(armed ? "Bandit" : "Thug", {x, 0, MiddleZ - depth}, {}, false, false),
              spawning.SpawnAlly(armed ? "Officer" : "Boxer", {x, 0, MiddleZ + depth}, {}, false)})
            healths.emplace_back(bot->Require<Code::Logic::Health>());
    }
    game.Player().Tap("GunButton");
    game.Player().Tap("FireButton");

    int wounds = 0;
    const auto living = [](const Code::Logic::Health* health) { return health && health->HasHealthPoints(); };
    Measure(
        state, [&] { game.RunFrame(); },
        [&] {
            for (Code::Logic::Health* health : healths) {
                // The dead are not revived, so a fighter killed within one frame lowers "alive". A
                // fighter hit twice in a frame counts as one wound.
                if (living(health) && health->CurrentHealth() < health->MaxHealth()) {
                    health->Restore();
                    ++wounds;
                }
            }
        });
    state.counters["alive"] = static_cast<double>(std::ranges::count_if(healths, living));
    state.counters["wounds"] = wounds;
}

constexpr int Frames = 1800;

const bool registered[] = {
    Register("Step/Town", Frames, [](auto& state) { RunThroughTheTown(state, 0); }),
    Register("Step/Resting/2000", Frames, [](auto& state) { RunThroughTheTown(state, 2000); }),
    Register("Step/Battle/50", Frames, [](auto& state) { Battle(state, 50); }),
    Register("Step/Battle/200", Frames, [](auto& state) { Battle(state, 200); }),
};

} // namespace
} // namespace bench
