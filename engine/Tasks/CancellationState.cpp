/*
 * Holds the flags, callbacks and timer behind a cancellation source. Cancel and Dispose both stop
 * the timer and drop the links to parents, but Cancel runs the callbacks while Dispose discards
 * them. The timer and the parents reach the state through weak pointers, so neither keeps it
 * alive.
 */
#include "engine/Tasks/CancellationState.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/Loop/Time.h"
#include "engine/Tasks/TaskScheduler.h"

namespace Engine::Tasks::Detail {

CancellationState::~CancellationState() {
    StopTimer();
}

std::uint64_t CancellationState::Register(std::function<void()> callback) {
    if (!callback) {
        return 0;
    }
    if (_canceled) {
        callback();
        return 0;
    }
    if (_disposed) {
        return 0;
    }
    // Ids rise from 1, so the ordered map yields callbacks in registration order and 0 is free to
    // mean no registration.
    std::uint64_t id = _nextId++;
    _callbacks.emplace(id, std::move(callback));
    return id;
}

void CancellationState::Unregister(std::uint64_t id) noexcept {
    _callbacks.erase(id);
}

void CancellationState::Cancel() {
    if (_canceled || _disposed) {
        return;
    }
    // A callback may drop the last source or token; stay alive until the loop ends.
    std::shared_ptr<CancellationState> self = shared_from_this();
    // Set before the callbacks run: a nested Cancel returns at once, and a callback registered
    // meanwhile runs immediately instead of joining the loop.
    _canceled = true;
    StopTimer();
    _links.clear();
    std::exception_ptr first;
    // Take one callback at a time, so one unregistered by an earlier callback is skipped.
    while (!_callbacks.empty()) {
        // Extracting removes the entry before the call, so a callback can unregister itself
        // without destroying the function being run.
        auto node = _callbacks.extract(_callbacks.begin());
        try {
            node.mapped()();
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

void CancellationState::CancelAfter(float seconds) {
    if (_canceled || _disposed) {
        return;
    }
    StopTimer();
    // Written as a negation so that NaN, like zero, cancels at once.
    if (!(seconds > 0.0f)) {
        Cancel();
        return;
    }
    double deadline = Time::realtimeSinceStartup() + static_cast<double>(seconds);
    std::weak_ptr<CancellationState> weak = weak_from_this();
    _timerTicker = TaskScheduler::Main().AddTicker(PlayerLoopTiming::Update, [weak, deadline] {
        std::shared_ptr<CancellationState> state = weak.lock();
        if (state && Time::realtimeSinceStartup() >= deadline) {
            state->Cancel();
        }
    });
}

void CancellationState::Dispose() noexcept {
    if (_disposed) {
        return;
    }
    _disposed = true;
    StopTimer();
    _links.clear();
    _callbacks.clear();
}

void CancellationState::LinkTo(const CancellationToken& parent) {
    std::weak_ptr<CancellationState> weak = weak_from_this();
    CancellationTokenRegistration link = parent.Register([weak] {
        if (std::shared_ptr<CancellationState> state = weak.lock()) {
            state->Cancel();
        }
    });
    // A parent already cancelled has run the callback inside Register, leaving no link to keep. A
    // link not stored here unregisters when it goes out of scope.
    if (!_canceled && !_disposed) {
        _links.push_back(std::move(link));
    }
}

void CancellationState::StopTimer() noexcept {
    if (_timerTicker != 0) {
        TaskScheduler::Main().RemoveTicker(std::exchange(_timerTicker, 0));
    }
}

}  // namespace Engine::Tasks::Detail
