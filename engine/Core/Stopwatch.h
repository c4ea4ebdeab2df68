#pragma once

#include <cstdint>

namespace Engine {

// Measures elapsed wall-clock time (WallClock, so tests can drive it) in milliseconds.
// Starts stopped at zero. Start and Stop may be repeated: the elapsed time adds up over
// every running interval. A reading that went backwards (the system clock was set back)
// counts as no time rather than negative time.
class Stopwatch {
public:
    Stopwatch() = default;

    // A new stopwatch, already running.
    static Stopwatch StartNew();

    // No effect while running.
    void Start();
    // No effect while stopped.
    void Stop();
    // Stops and clears the elapsed time.
    void Reset();
    // Clears the elapsed time and starts.
    void Restart();

    bool IsRunning() const noexcept { return _running; }
    std::int64_t ElapsedMilliseconds() const;
    double ElapsedSeconds() const { return static_cast<double>(ElapsedMilliseconds()) / 1000.0; }

private:
    std::int64_t RunningInterval() const;

    std::int64_t _elapsed = 0;
    std::int64_t _startedAt = 0;
    bool _running = false;
};

}  // namespace Engine
