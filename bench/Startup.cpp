// Start-up and level change of the game, headless on the simulated clock, each in wall time:
//  - from the host's start (a fresh engine and data folder, content, configuration tables) to
//    the first level ready to play: the bootstrap scene's start-up ran, the level scene loaded
//    and its initialiser finished (target 200 ms);
//  - from the request for the next level (what the finish screen's next asks for) to that
//    level ready to play (target 100 ms).
// The frames the start-up waits for (one-frame asset loads, the SDK answers) cost their
// simulation only: the clock is simulated.

#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>
#include <optional>

#include "engine/Scene/ObjectOperations.h"
#include "game/Scripts/Game/Level/ILevelService.h"
#include "game/Scripts/Installers/Level/LevelInstaller.h"
#include "tests/support/RaceHarness.h"

namespace {

using Clock = std::chrono::steady_clock;
using KalvoraGames::Zelvane::ILevelService;
using KalvoraGames::Zelvane::LevelInstaller;

double Seconds(Clock::time_point begin) {
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

void BM_StartToFirstLevel(benchmark::State& state) {
    for (auto _ : state) {
        try {
            const auto begin = Clock::now();
            std::optional<Testing::RaceHarness> game;
            game.emplace(Testing::RaceHarness::Options{});
            state.SetIterationTime(Seconds(begin));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
}

void BM_NextLevel(benchmark::State& state) {
    for (auto _ : state) {
        try {
            Testing::RaceHarness game({});
            auto levels = game.ApplicationScope->Resolve<ILevelService>();
            const auto begin = Clock::now();
            game.Await(levels->LoadLevel(2), "the next level's load");
            const bool ready = game.RunUntil([] {
                auto* installer = Engine::FindObjectOfType<LevelInstaller>();
                return installer != nullptr && installer->IsStarted();
            });
            state.SetIterationTime(Seconds(begin));
            if (!ready) {
                state.SkipWithError("the next level did not become ready");
                return;
            }
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
}

BENCHMARK(BM_StartToFirstLevel)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextLevel)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
