#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// The wall-clock date and time in whole milliseconds since 1970-01-01 00:00 UTC. Unlike
// Time it runs on while the game is paused or time-scaled, and it is not tied to frames.
//
// The source is injectable so tests (and a deterministic headless run) can drive it; the
// default reads the system clock. Main thread only.
class WallClock {
public:
    using Source = std::function<std::int64_t()>;

    WallClock() = delete;

    static std::int64_t NowMilliseconds();
    // Seconds between two readings of NowMilliseconds(), as a double.
    static double SecondsBetween(std::int64_t fromMilliseconds, std::int64_t toMilliseconds) {
        return static_cast<double>(toMilliseconds - fromMilliseconds) / 1000.0;
    }

    // Replaces the source; an empty function restores the system clock.
    static void SetSource(Source source);
    static void ResetSource() { SetSource(nullptr); }
    // Whether a source other than the system clock is installed.
    static bool HasCustomSource();

    // Installs a source for its lifetime and restores the previous one after (test helper).
    class ScopedSource {
    public:
        explicit ScopedSource(Source source);
        ~ScopedSource();
        ScopedSource(const ScopedSource&) = delete;
        ScopedSource& operator=(const ScopedSource&) = delete;

    private:
        Source _previous;
    };

private:
    static Source& CurrentSource();
};

}  // namespace Engine
