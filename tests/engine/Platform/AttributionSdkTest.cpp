/*
 * Checks that the record of tracked events, which is static and so reset before and after the
 * test, drops its oldest entries once full.
 */
#include "engine/Platform/AttributionSdk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AttributionSdkTest : public ::testing::Test {
protected:
    AttributionSdkTest() { Engine::AttributionSdk::Reset(); }
    ~AttributionSdkTest() override { Engine::AttributionSdk::Reset(); }
};

TEST_F(AttributionSdkTest, TheRecordKeepsTheLatestEventsInTheOrderTracked) {
    const std::size_t limit = Engine::AttributionSdk::kRecordedEvents;
    // Ten events past the limit push out event0 to event9, leaving event10 as the oldest.
    for (std::size_t i = 0; i < limit + 10; ++i) {
        Engine::AttributionSdk::TrackEvent(Engine::AttributionSdkEvent("event" + std::to_string(i)));
    }
    const auto& events = Engine::AttributionSdk::TrackedEvents();
    ASSERT_EQ(events.size(), limit);
    EXPECT_EQ(events.front().eventToken, "event10");
    EXPECT_EQ(events.back().eventToken, "event" + std::to_string(limit + 9));
}

}  // namespace
