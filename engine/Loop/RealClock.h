/*
 * Reports wall time elapsed since construction by subtracting a stored steady_clock reading from a
 * fresh one, so BeginFrame has nothing to advance.
 */
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/Loop/IClock.h"

namespace Engine {

// Wall time from std::chrono::steady_clock, counted from construction.
class RealClock final : public IClock {
public:
    RealClock() : _start(std::chrono::steady_clock::now()) {}

    void BeginFrame() override {}
    // Each call rereads the clock, so two calls within one frame can differ.
    std::int64_t NowNanoseconds() const override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - _start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point _start;
};

}  // namespace Engine
