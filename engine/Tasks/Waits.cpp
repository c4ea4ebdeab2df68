/*
 * Builds the frame-loop waits as coroutines that hand a predicate, a phase and a token to
 * PhaseWaitAwaiter. The waits differ mainly in that predicate: it compares frames, adds up time or
 * calls the game's own test. Running totals live inside the predicate, so they advance only when
 * it is called.
 */
#include "engine/Tasks/Waits.h"

#include <cmath>
#include <string>

#include "engine/Core/Exception.h"
#include "engine/Loop/Time.h"
#include "engine/Tasks/PhaseWait.h"

namespace Engine::Tasks {

namespace {

// Identifies the tick a wait began in, so that time which passed before it began is not
// counted: the frame, and for the fixed phase also the fixed step.
struct Tick {
    int frame;
    float fixedTime;

    static Tick Now() { return Tick{Time::frameCount(), Time::fixedTime()}; }
    // For a wait begun in frame 10 at fixed time 0.02, a fixed step at 0.04 in the same frame is a
    // new tick for FixedUpdate, but still the same tick for the other timings.
    bool IsNow(PlayerLoopTiming timing) const {
        if (frame != Time::frameCount()) {
            return false;
        }
        return timing != PlayerLoopTiming::FixedUpdate || fixedTime == Time::fixedTime();
    }
};

}  // namespace

Task<> NextFrame(PlayerLoopTiming timing, CancellationToken token) {
    const int startFrame = Time::frameCount();
    co_await Detail::PhaseWaitAwaiter(
        timing, [startFrame] { return Time::frameCount() != startFrame; }, std::move(token));
}

Task<> Yield(PlayerLoopTiming timing, CancellationToken token) {
    co_await Detail::PhaseWaitAwaiter(
        timing, [] { return true; }, std::move(token));
}

Task<> Delay(float seconds, DelayType type, PlayerLoopTiming timing, CancellationToken token) {
    // NaN and infinity are refused because elapsed >= seconds would never become true for them.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw ArgumentException("Delay: seconds must be finite and not negative, got " +
                                std::to_string(seconds));
    }
    const Tick start = Tick::Now();
    std::function<bool()> isOver;
    switch (type) {
        case DelayType::Scaled:
            // For 0.5 seconds and a deltaTime of 0.25, the total reaches 0.25 and then 0.5, so the
            // wait is over at the second counted poll.
            isOver = [seconds, start, timing, elapsed = 0.0f]() mutable {
                if (!start.IsNow(timing)) {
                    elapsed += Time::deltaTime();
                }
                return elapsed >= seconds;
            };
            break;
        case DelayType::Unscaled:
            // If the phase runs three times in a later frame whose unscaled time is 0.25, only the
            // first run adds 0.25; the other two find lastFrame already equal.
            isOver = [seconds, start, timing, lastFrame = start.frame, elapsed = 0.0f]() mutable {
                // One frame's unscaled time per frame, however often the phase runs in it.
                if (!start.IsNow(timing) && Time::frameCount() != lastFrame) {
                    lastFrame = Time::frameCount();
                    elapsed += Time::unscaledDeltaTime();
                }
                return elapsed >= seconds;
            };
            break;
        case DelayType::Realtime: {
            // No tick test is needed here: subtracting begin already leaves out the time before
            // the wait.
            const double begin = Time::realtimeSinceStartup();
            isOver = [seconds, begin] {
                return Time::realtimeSinceStartup() - begin >= static_cast<double>(seconds);
            };
            break;
        }
    }
    co_await Detail::PhaseWaitAwaiter(timing, std::move(isOver), std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    if (!predicate) {
        throw ArgumentException("WaitUntil: no predicate");
    }
    // Checked before the predicate, so a cancelled token ends the task without calling game code.
    token.ThrowIfCancellationRequested();
    if (predicate()) {
        co_return;
    }
    co_await Detail::PhaseWaitAwaiter(timing, std::move(predicate), std::move(token));
}

Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    // Must be tested here, because the negating lambda below is never empty and would pass
    // WaitUntil's own check.
    if (!predicate) {
        throw ArgumentException("WaitWhile: no predicate");
    }
    co_await WaitUntil([predicate = std::move(predicate)] { return !predicate(); }, timing, std::move(token));
}

Task<bool> SuppressCancellationThrow(Task<> task) {
    bool canceled = false;
    try {
        // Only a cancellation is caught; another failure leaves this coroutine and becomes the
        // failure of the returned task.
        co_await std::move(task);
    } catch (const OperationCanceledException&) {
        canceled = true;
    }
    co_return canceled;
}

}  // namespace Engine::Tasks
