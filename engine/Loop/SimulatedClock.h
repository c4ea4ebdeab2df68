#pragma once

#include <cstdint>

#include "engine/Loop/IClock.h"

namespace Engine {

// A deterministic clock: every frame lasts exactly frameTime seconds (default 1/60 s),
// counted in whole nanoseconds.
class SimulatedClock final : public IClock {
public:
    static constexpr double kDefaultFrameTime = 1.0 / 60.0;

    explicit SimulatedClock(double frameTimeSeconds = kDefaultFrameTime);

    void BeginFrame() override { _now += _frameNanoseconds; }
    std::int64_t NowNanoseconds() const override { return _now; }

    double frameTime() const;
    // Throws ArgumentException unless positive; applies from the next frame.
    void SetFrameTime(double seconds);
    // Moves time on outside a frame (a stall, for tests of large frame times).
    void Advance(double seconds);

private:
    std::int64_t _now = 0;
    std::int64_t _frameNanoseconds;
};

}  // namespace Engine
