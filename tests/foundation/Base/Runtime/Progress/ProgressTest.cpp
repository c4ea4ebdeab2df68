/*
 * Checks a progress source that stores the latest value and raises separate events for values and
 * messages. A report with both raises the value event first.
 */
#include "foundation/Base/Runtime/Progress/Progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KalvoraGames::Base::Progress;
using ::testing::ElementsAre;

TEST(ProgressTest, ReportsStoreTheValueAndRaiseTheirEventsInOrder) {
    Progress progress;
    std::vector<std::string> events;
    progress.OnProgressUpdated().Add([&](float v) { events.push_back("value " + std::to_string(v)); });
    progress.OnMessageUpdated().Add([&](const std::string& m) { events.push_back("message " + m); });

    EXPECT_EQ(progress.ProgressValue(), 0.0f);
    progress.Report(0.25f);
    progress.Report(std::string("loading"));
    EXPECT_EQ(progress.ProgressValue(), 0.25f);  // a message leaves the value as it was
    progress.Report(1.5f, "done");
    EXPECT_EQ(progress.ProgressValue(), 1.5f);  // not clamped
    // std::to_string prints six decimals, so 0.25 is recorded as 0.250000.
    EXPECT_THAT(events, ElementsAre("value 0.250000", "message loading", "value 1.500000", "message done"));
}

}  // namespace
