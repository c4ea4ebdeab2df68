/*
 * Checks that the wall clock follows the system clock until a source is injected, and that
 * removing a source brings back what was there before.
 */
#include "engine/Core/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace Engine {
namespace {

std::int64_t SystemMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TEST(WallClockTest, ReadsTheSystemClockUntilASourceIsInjected) {
    // The source is shared by the whole process, so the test starts from a known state.
    WallClock::ResetSource();
    EXPECT_FALSE(WallClock::HasCustomSource());
    // The two clocks are read at different moments, so the test allows 5000 ms between them.
    EXPECT_NEAR(static_cast<double>(WallClock::NowMilliseconds()), static_cast<double>(SystemMilliseconds()),
                5000.0);

    std::int64_t now = 42;
    // Captures by reference, so later changes to the local value show up without setting the
    // source again.
    WallClock::SetSource([&] { return now; });
    EXPECT_EQ(WallClock::NowMilliseconds(), 42);
    now = 1042;
    EXPECT_EQ(WallClock::NowMilliseconds(), 1042);
    EXPECT_DOUBLE_EQ(WallClock::SecondsBetween(42, 1042), 1.0);

    // Null returns to the system clock; it also drops the lambda before the local it refers to
    // goes out of scope.
    WallClock::SetSource(nullptr);
    EXPECT_FALSE(WallClock::HasCustomSource());
    EXPECT_GT(WallClock::NowMilliseconds(), 1042);
}

TEST(WallClockTest, ScopedSourcesNestAndRestoreThePreviousSource) {
    WallClock::ResetSource();
    {
        WallClock::ScopedSource outer([] { return std::int64_t{1}; });
        {
            WallClock::ScopedSource inner([] { return std::int64_t{2}; });
            EXPECT_EQ(WallClock::NowMilliseconds(), 2);
        }
        // The inner scope has ended, so the outer source answers again and not the system clock.
        EXPECT_EQ(WallClock::NowMilliseconds(), 1);
    }
    EXPECT_FALSE(WallClock::HasCustomSource());
}

}  // namespace
}  // namespace Engine
