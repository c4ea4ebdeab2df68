#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tasks/PlayerLoopTiming.h"

namespace Engine::Tasks {

namespace Detail {
class PhaseWait;
}

// Resumes the tasks that wait on a phase of the frame. It knows nothing of the frame loop:
// the loop calls RunPhase(FixedUpdate) in each fixed step, RunPhase(Update) after the
// components' Updates and RunPhase(LateUpdate) after their LateUpdates.
//
// RunPhase(t):
//  1. calls the tickers of t in adding order (a ticker added during the phase runs from the
//     next one; one removed during the phase before its turn does not run; a ticker that
//     throws is logged with Console::Exception and the phase goes on);
//  2. polls every wait on t that began before the phase began, in the order they began,
//     and resumes those that are over (a wait begun during the phase is polled from the next
//     run of t).
//
// Clear() (world reset) drops every ticker and every pending wait. A waiting coroutine is
// destroyed, not resumed: no game code runs during the reset, and its frame is freed (the
// coroutines awaiting it are destroyed in turn). The destructor clears too, so no frame
// outlives the process's scheduler.
//
// Main thread only.
class TaskScheduler {
public:
    using Ticker = std::function<void()>;

    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The scheduler of the world, driven by EngineLoop.
    static TaskScheduler& Main();

    void RunPhase(PlayerLoopTiming timing);
    void Clear();

    // Returns a handle (never 0) for RemoveTicker.
    std::uint64_t AddTicker(PlayerLoopTiming timing, Ticker ticker);
    // Unknown handles are ignored; safe from inside a ticker.
    void RemoveTicker(std::uint64_t handle);

    // Waits not yet over, over all phases.
    std::size_t PendingWaitCount() const;

    // Used by the awaiters: the wait is polled from the next run of its phase.
    void Schedule(std::shared_ptr<Detail::PhaseWait> wait);

private:
    struct TickerEntry {
        std::uint64_t handle = 0;
        Ticker ticker;
        bool removed = false;
    };
    struct Phase {
        std::vector<std::shared_ptr<TickerEntry>> tickers;
        std::vector<std::shared_ptr<Detail::PhaseWait>> waits;
        // The waits being polled by a RunPhase in progress (so Clear can reach them).
        std::vector<std::shared_ptr<Detail::PhaseWait>>* running = nullptr;
        // Empty buffers kept from run to run, so a phase with waits allocates nothing once
        // they have grown (a run from inside a run takes fresh ones).
        std::vector<std::shared_ptr<Detail::PhaseWait>> spareRunning;
        std::vector<std::shared_ptr<Detail::PhaseWait>> spareWaiting;
    };

    Phase& PhaseOf(PlayerLoopTiming timing) { return _phases[static_cast<std::size_t>(timing)]; }
    void RunTickers(Phase& phase);
    void RunWaits(Phase& phase);

    std::array<Phase, PlayerLoopTimingCount> _phases;
    std::uint64_t _nextTicker = 1;
};

}  // namespace Engine::Tasks
