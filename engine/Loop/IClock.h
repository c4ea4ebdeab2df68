#pragma once

#include <cstdint>

namespace Engine {

// The time source of the frame loop, in integer nanoseconds since the clock started.
class IClock {
public:
    virtual ~IClock() = default;

    // Called by the loop at the start of each frame, before Now(); a simulated clock moves
    // on by one frame here.
    virtual void BeginFrame() = 0;
    // Nanoseconds since the clock started; never decreases.
    virtual std::int64_t NowNanoseconds() const = 0;
};

}  // namespace Engine
