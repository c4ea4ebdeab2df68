/*
 * Checks the stopwatch against a clock that the tests move by hand, so the expected times are
 * exact and nothing has to sleep.
 */
#include "engine/Core/Stopwatch.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Core/WallClock.h"

namespace Engine {
namespace {

class StopwatchTest : public ::testing::Test {
protected:
    // Declared before the clock source that reads it: members are destroyed in reverse order, so
    // the source is gone before this value.
    std::int64_t now = 1000;
    WallClock::ScopedSource clock{[this] { return now; }};
};

TEST_F(StopwatchTest, AddsUpOnlyTheRunningIntervals) {
    Stopwatch watch;
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);

    watch.Start();
    now += 150;
    EXPECT_EQ(watch.ElapsedMilliseconds(), 150);  // readable while running
    watch.Stop();
    now += 1000;  // stopped: not counted
    watch.Stop();
    EXPECT_EQ(watch.ElapsedMilliseconds(), 150);

    watch.Start();
    now += 25;
    watch.Start();  // a second Start does not restart the interval
    now += 25;
    // 150 from the first interval plus 25 and 25 from the second; had the second Start begun a new
    // interval, this would be 175.
    EXPECT_EQ(watch.ElapsedMilliseconds(), 200);
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 0.2);

    watch.Reset();
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);

    auto restarted = Stopwatch::StartNew();
    now += 7;
    EXPECT_TRUE(restarted.IsRunning());
    EXPECT_EQ(restarted.ElapsedMilliseconds(), 7);
    restarted.Restart();
    EXPECT_EQ(restarted.ElapsedMilliseconds(), 0);
}

TEST_F(StopwatchTest, AClockSetBackCountsAsNoTime) {
    Stopwatch watch = Stopwatch::StartNew();
    now += 40;
    watch.Stop();
    watch.Start();
    // The second interval would measure -500 ms; it counts as 0, which leaves the 40 ms already
    // gathered.
    now -= 500;
    EXPECT_EQ(watch.ElapsedMilliseconds(), 40);
}

}  // namespace
}  // namespace Engine
