/*
 * Checks a progress value that stands for several parts. The aggregate subscribes to its parts; a
 * value report from one part makes it send out the average of all of them, and messages pass
 * through unchanged. Dispose and destruction both end the subscriptions, so parts may outlive the
 * aggregate.
 */
#include "foundation/Base/Runtime/Progress/AggregatedProgress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/Base/Runtime/Progress/Progress.h"
#include "tests/foundation/Base/Runtime/Progress/RecordingProgressReceiver.h"

namespace {

using KalvoraGames::Base::AggregatedProgress;
using KalvoraGames::Base::IProgressReceiver;
using KalvoraGames::Base::IProgressSender;
using KalvoraGames::Base::Progress;
using ::testing::ElementsAre;

// All returns the same three objects as senders, so a report made on a, b or c reaches the
// aggregate under test.
struct ThreeParts {
    std::shared_ptr<Progress> a = std::make_shared<Progress>();
    std::shared_ptr<Progress> b = std::make_shared<Progress>();
    std::shared_ptr<Progress> c = std::make_shared<Progress>();
    std::vector<std::shared_ptr<IProgressSender>> All() const { return {a, b, c}; }
};

TEST(AggregatedProgressTest, ListenersAndEventGetTheAverageOfAllParts) {
    ThreeParts parts;
    AggregatedProgress aggregate(parts.All());
    auto receiver = std::make_shared<Testing::RecordingProgressReceiver>();
    aggregate.AddListeners(std::vector<std::shared_ptr<IProgressReceiver>>{receiver});
    std::vector<float> raised;
    aggregate.OnProgressUpdated().Add([&](float v) { raised.push_back(v); });

    parts.a->Report(0.6f);
    parts.b->Report(0.3f);
    parts.c->Report(std::string("half way"));
    parts.c->Report(0.9f, "almost");

    // Parts that have not reported count as 0: 0.6 / 3 = 0.2, then 0.9 / 3 = 0.3, then 1.8 / 3 =
    // 0.6. A report with both value and message arrives as two separate reports, value first.
    EXPECT_THAT(receiver->reports, ElementsAre("0.2", "0.3", "'half way'", "0.6", "'almost'"));
    // Four reports give three values, because a message alone does not raise this event.
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_FLOAT_EQ(raised[2], 0.6f);
    EXPECT_FLOAT_EQ(aggregate.ProgressValue(), 0.6f);
}

TEST(AggregatedProgressTest, DisposeStopsListeningAndLeavesMinusOneAndIsRepeatable) {
    ThreeParts parts;
    AggregatedProgress aggregate(parts.All());
    auto receiver = std::make_shared<Testing::RecordingProgressReceiver>();
    aggregate.AddListeners(std::vector<std::shared_ptr<IProgressReceiver>>{receiver});
    // A null argument must be tolerated.
    aggregate.AddListeners(nullptr);

    aggregate.Dispose();
    aggregate.Dispose();
    parts.a->Report(1.0f);

    EXPECT_TRUE(receiver->reports.empty());
    // Dispose leaves -1 behind, and the later report of 1 does not change it.
    EXPECT_EQ(aggregate.ProgressValue(), -1.0f);
    EXPECT_TRUE(parts.a->OnProgressUpdated().IsEmpty());
}

TEST(AggregatedProgressTest, DestroyingUnsubscribesFromPartsThatLiveOn) {
    ThreeParts parts;
    { AggregatedProgress aggregate(parts.All()); }
    // A handler left on the part would now call into a destroyed aggregate.
    EXPECT_NO_THROW(parts.b->Report(0.5f));
    EXPECT_TRUE(parts.b->OnMessageUpdated().IsEmpty());
}

}  // namespace
