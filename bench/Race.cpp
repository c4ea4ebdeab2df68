// One race of Level_001 from the start grid to the last finish or crash: the user steered by a
// sweeping finger plus 10, 100 or 1000 bots, every fixed step run through the engine loop.
// Reports simulated seconds per wall-clock second, the wall time of one fixed step, and the
// heap allocations of a fixed step once every plane flies (global operator new is replaced
// to count): over all such steps, and over the quiet ones, away from crashes. The large
// races are capped in simulated time to keep the run short.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/Loop/Time.h"
#include "game/Scripts/Airplane/AirplaneService.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "tests/support/RaceHarness.h"

namespace {

using namespace KalvoraGames::Zelvane;  // NOLINT(google-build-using-namespace): a program, not a header

// Steady-state allocations are counted from this much game time after the start (every
// plane has left the grid by then) until the first plane finishes.
constexpr double kSteadyFromSeconds = 1.0;
// A crash sets off explosion effects that are made, then destroyed, over the following
// steps; steps this close after a crash are not quiet.
constexpr double kCrashEffectsSeconds = 1.0;
// A full race that has not ended after this much game time counts as failed.
constexpr double kLongestRaceSeconds = 600.0;

// range(0): bots; range(1): cap on simulated seconds (0: the race must end). "finished" is
// the share of planes that reached the track's end.
void BM_Race(benchmark::State& state) {
    const int bots = static_cast<int>(state.range(0));
    const double capSeconds = static_cast<double>(state.range(1));
    double simulated = 0.0;
    double wall = 0.0;
    std::int64_t steps = 0;
    std::int64_t steadySteps = 0;
    std::int64_t steadyAllocations = 0;
    std::int64_t quietSteps = 0;
    std::int64_t quietAllocations = 0;
    double finishedShare = 0.0;
    bool finishedAll = true;
    std::string unfinished;
    for (auto _ : state) {
        try {
            Testing::RaceHarness race({"Level_001", bots, 1, true});
            race.StartRace();
            const float dt = Engine::Time::fixedDeltaTime();
            bool anyFinished = false;
            std::int64_t raceSteps = 0;
            const auto begin = std::chrono::steady_clock::now();
            // The harness takes a finished plane out of the race (to its landing flight) and
            // a crashed bot out for good.
            const auto finishedCount = [&] { return race.Finishes.size(); };
            const auto racing = [&] { return !race.AllDone(); };
            const auto crashEvents = [&] {
                int count = 0;
                for (const auto& [id, events] : race.CrashEvents) {
                    count += events;
                }
                return count;
            };
            int crashesSoFar = 0;
            std::int64_t lastCrashStep = -1'000'000;
            const double limit = capSeconds > 0.0 ? capSeconds : kLongestRaceSeconds;
            while (racing() && static_cast<double>(raceSteps) * dt < limit) {
                race.SetFinger(0.5f + 0.3f * std::sin(static_cast<float>(raceSteps) * 0.01f));
                const bool steady = !anyFinished && raceSteps * dt >= kSteadyFromSeconds;
                const auto before = Bench::allocations.load(std::memory_order_relaxed);
                race.StepFixed();
                const auto after = Bench::allocations.load(std::memory_order_relaxed);
                ++raceSteps;
                if (const int crashes = crashEvents(); crashes != crashesSoFar) {
                    crashesSoFar = crashes;
                    lastCrashStep = raceSteps;
                }
                if (finishedCount() > 0) {
                    anyFinished = true;
                } else if (steady) {
                    steadyAllocations += after - before;
                    ++steadySteps;
                    if (static_cast<double>(raceSteps - lastCrashStep) * dt > kCrashEffectsSeconds) {
                        quietAllocations += after - before;
                        ++quietSteps;
                    }
                }
            }
            const auto end = std::chrono::steady_clock::now();
            if (capSeconds <= 0.0 && racing()) {
                finishedAll = false;
                unfinished = std::to_string(finishedCount()) + " finished, " +
                             std::to_string(race.Crashed.size()) + " crashed of " +
                             std::to_string(race.Planes.size()) + " planes after " +
                             std::to_string(static_cast<double>(raceSteps) * dt) + " s";
            }
            finishedShare += static_cast<double>(finishedCount()) / static_cast<double>(race.Planes.size());
            const double seconds = std::chrono::duration<double>(end - begin).count();
            state.SetIterationTime(seconds);
            wall += seconds;
            simulated += static_cast<double>(raceSteps) * dt;
            steps += raceSteps;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    if (!finishedAll) {
        state.SkipWithError(("the race did not end: " + unfinished).c_str());
        return;
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated / wall);
    state.counters["us_per_step"] = benchmark::Counter(wall * 1e6 / static_cast<double>(steps));
    state.counters["sim_s"] = benchmark::Counter(simulated / static_cast<double>(state.iterations()));
    state.counters["finished"] = benchmark::Counter(finishedShare / static_cast<double>(state.iterations()));
    state.counters["allocs_per_step"] = benchmark::Counter(
        steadySteps == 0 ? -1.0 : static_cast<double>(steadyAllocations) / static_cast<double>(steadySteps));
    state.counters["allocs_per_quiet_step"] = benchmark::Counter(
        quietSteps == 0 ? -1.0 : static_cast<double>(quietAllocations) / static_cast<double>(quietSteps));
}

BENCHMARK(BM_Race)->Args({10, 0})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Race)->Args({100, 120})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Race)->Args({1000, 3})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
