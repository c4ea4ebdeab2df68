/*
 * Converts times given in seconds to whole nanoseconds, refusing bad values before the clock's
 * state changes. The constructor and SetFrameTime set the length of coming frames, while Advance
 * moves the current time at once.
 */
#include "engine/Loop/SimulatedClock.h"

#include <cmath>
#include <string>

#include "engine/Core/Exception.h"

namespace Engine {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;

std::int64_t ToNanoseconds(double seconds, const char* what) {
    // The negated comparison also catches NaN, which a plain seconds <= 0 would let through.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        throw ArgumentException(std::string("SimulatedClock: ") + what + " " + std::to_string(seconds) +
                                " is not a positive time");
    }
    // 1/60 s becomes 16666667 ns, so frameTime() returns that rounded length, not the exact
    // argument.
    return std::llround(seconds * kNanosecondsPerSecond);
}

}  // namespace

SimulatedClock::SimulatedClock(double frameTimeSeconds)
    : _frameNanoseconds(ToNanoseconds(frameTimeSeconds, "frame time")) {}

double SimulatedClock::frameTime() const {
    return static_cast<double>(_frameNanoseconds) / kNanosecondsPerSecond;
}

void SimulatedClock::SetFrameTime(double seconds) {
    _frameNanoseconds = ToNanoseconds(seconds, "frame time");
}

void SimulatedClock::Advance(double seconds) {
    _now += ToNanoseconds(seconds, "advance");
}

}  // namespace Engine
