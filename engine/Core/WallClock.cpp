/*
 * Reads the time from one replaceable function, or from the system clock while that function is
 * empty.
 */
#include "engine/Core/WallClock.h"

#include <chrono>
#include <utility>

namespace Engine {

WallClock::Source& WallClock::CurrentSource() {
    static Source source;
    return source;
}

std::int64_t WallClock::NowMilliseconds() {
    const Source& source = CurrentSource();
    if (source) {
        return source();
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void WallClock::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

bool WallClock::HasCustomSource() {
    return static_cast<bool>(CurrentSource());
}

// The current source is copied before it is replaced, so nested scopes unwind in reverse order; an
// empty previous source brings the system clock back.
WallClock::ScopedSource::ScopedSource(Source source) : _previous(CurrentSource()) {
    SetSource(std::move(source));
}

WallClock::ScopedSource::~ScopedSource() {
    SetSource(std::move(_previous));
}

}  // namespace Engine
