/*
 * Adds up finished running intervals in _elapsed and computes the current one from _startedAt
 * whenever it is read. Started at 1000, stopped at 1300, started again at 2000 and read at 2050,
 * it gives 300 + 50 = 350.
 */
#include "engine/Core/Stopwatch.h"

#include <algorithm>

#include "engine/Core/WallClock.h"

namespace Engine {

Stopwatch Stopwatch::StartNew() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start() {
    // Keeps the first start time, so a repeated Start does not shorten the interval.
    if (_running) {
        return;
    }
    _startedAt = WallClock::NowMilliseconds();
    _running = true;
}

void Stopwatch::Stop() {
    if (!_running) {
        return;
    }
    _elapsed += RunningInterval();
    _running = false;
}

void Stopwatch::Reset() {
    _elapsed = 0;
    _running = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    return _elapsed + (_running ? RunningInterval() : 0);
}

std::int64_t Stopwatch::RunningInterval() const {
    return std::max<std::int64_t>(0, WallClock::NowMilliseconds() - _startedAt);
}

}  // namespace Engine
