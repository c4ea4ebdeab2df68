/*
 * Runs what is queued for one phase of the frame: RunPhase calls the phase's tickers, then polls
 * its waits and keeps those that are not over. Callbacks may add to, flag or empty these lists
 * while a pass is working through them, so the passes rely on shared pointers, removal flags and
 * swapped-out buffers. RunWaits publishes its buffer in phase.running while it polls, which is how
 * Clear and PendingWaitCount reach waits that have left phase.waits.
 */
#include "engine/Tasks/TaskScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Core/Console.h"
#include "engine/Tasks/PhaseWait.h"

namespace Engine::Tasks {

TaskScheduler::TaskScheduler() = default;

TaskScheduler::~TaskScheduler() {
    Clear();
}

TaskScheduler& TaskScheduler::Main() {
    static TaskScheduler scheduler;
    return scheduler;
}

void TaskScheduler::RunPhase(PlayerLoopTiming timing) {
    Phase& phase = PhaseOf(timing);
    // A wait that a ticker schedules on this same phase is already listed when RunWaits starts, so
    // it is polled in this run.
    RunTickers(phase);
    RunWaits(phase);
}

void TaskScheduler::RunTickers(Phase& phase) {
    // Tickers added from here on are behind `count`; the entries are shared so that the
    // list may grow while one runs.
    const std::size_t count = phase.tickers.size();
    // The second bound ends the pass when a ticker calls Clear: with a count of 3 and the first
    // ticker clearing, i becomes 1 while the size is 0.
    for (std::size_t i = 0; i < count && i < phase.tickers.size(); ++i) {
        std::shared_ptr<TickerEntry> entry = phase.tickers[i];
        if (entry->removed) {
            continue;
        }
        try {
            entry->ticker();
        } catch (...) {
            Console::Exception(std::current_exception());
        }
    }
    // Erasing is left until after the loop, because closing gaps during it would shift entries
    // under the index.
    std::erase_if(phase.tickers, [](const std::shared_ptr<TickerEntry>& entry) { return entry->removed; });
}

void TaskScheduler::RunWaits(Phase& phase) {
    if (phase.waits.empty()) {
        return;
    }
    std::vector<std::shared_ptr<Detail::PhaseWait>> running = std::move(phase.spareRunning);
    std::vector<std::shared_ptr<Detail::PhaseWait>> stillWaiting = std::move(phase.spareWaiting);
    running.clear();
    stillWaiting.clear();
    // phase.waits now holds the empty buffer, so a wait scheduled by a resumed coroutine lands
    // there and this loop does not poll it.
    running.swap(phase.waits);
    auto* outer = phase.running;
    phase.running = &running;
    for (std::size_t i = 0; i < running.size(); ++i) {
        // Copied rather than moved, so running still holds the wait if Clear is called during the
        // poll.
        std::shared_ptr<Detail::PhaseWait> wait = running[i];
        if (wait->finished) {
            continue;  // cancelled, or dropped by Clear, since it was scheduled
        }
        if (!wait->PollAndResume()) {
            stillWaiting.push_back(std::move(wait));
        }
    }
    phase.running = outer;
    // Waits begun during the phase queue behind the ones that were already waiting.
    std::erase_if(stillWaiting,
                  [](const std::shared_ptr<Detail::PhaseWait>& wait) { return wait->finished; });
    // If A and B still wait and C was scheduled meanwhile, the list becomes A, B, C. With no
    // survivors, phase.waits is already right as it stands.
    if (!stillWaiting.empty()) {
        stillWaiting.insert(stillWaiting.end(), std::make_move_iterator(phase.waits.begin()),
                            std::make_move_iterator(phase.waits.end()));
        phase.waits.clear();
        phase.waits.swap(stillWaiting);
    }
    running.clear();
    phase.spareRunning = std::move(running);
    phase.spareWaiting = std::move(stillWaiting);
}

void TaskScheduler::Clear() {
    // Waits are collected here before any is abandoned, since destructors run by Abandon may call
    // Schedule and change the phase lists.
    std::vector<std::shared_ptr<Detail::PhaseWait>> dropped;
    for (Phase& phase : _phases) {
        for (auto& ticker : phase.tickers) {
            ticker->removed = true;
        }
        phase.tickers.clear();
        dropped.insert(dropped.end(), std::make_move_iterator(phase.waits.begin()),
                       std::make_move_iterator(phase.waits.end()));
        phase.waits.clear();
        if (phase.running) {
            dropped.insert(dropped.end(), phase.running->begin(), phase.running->end());
        }
    }
    // Destroying a frame runs destructors of its locals, which may schedule nothing that
    // outlives this loop: anything scheduled meanwhile is dropped by the next round.
    while (!dropped.empty()) {
        for (auto& wait : dropped) {
            wait->Abandon();
        }
        dropped.clear();
        for (Phase& phase : _phases) {
            dropped.insert(dropped.end(), std::make_move_iterator(phase.waits.begin()),
                           std::make_move_iterator(phase.waits.end()));
            phase.waits.clear();
        }
    }
}

std::uint64_t TaskScheduler::AddTicker(PlayerLoopTiming timing, Ticker ticker) {
    auto entry = std::make_shared<TickerEntry>();
    // One counter serves all phases, so RemoveTicker needs no timing and can stop at the first
    // match.
    entry->handle = _nextTicker++;
    entry->ticker = std::move(ticker);
    PhaseOf(timing).tickers.push_back(entry);
    return entry->handle;
}

void TaskScheduler::RemoveTicker(std::uint64_t handle) {
    for (Phase& phase : _phases) {
        for (auto& entry : phase.tickers) {
            if (entry->handle == handle) {
                // Erased after the phase's ticker pass (or at the next one).
                entry->removed = true;
                return;
            }
        }
    }
}

std::size_t TaskScheduler::PendingWaitCount() const {
    std::size_t count = 0;
    for (const Phase& phase : _phases) {
        for (const auto& wait : phase.waits) {
            count += wait->finished ? 0 : 1;
        }
        // Waits kept by the current pass are still in running, so they are counted here, once.
        if (phase.running) {
            for (const auto& wait : *phase.running) {
                count += wait->finished ? 0 : 1;
            }
        }
    }
    return count;
}

// The wait must not be null, as its own timing selects the list.
void TaskScheduler::Schedule(std::shared_ptr<Detail::PhaseWait> wait) {
    PhaseOf(wait->timing).waits.push_back(std::move(wait));
}

}  // namespace Engine::Tasks
