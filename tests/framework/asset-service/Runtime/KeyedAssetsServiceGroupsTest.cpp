/*
 * Checks the preloading of asset groups, where each group names a label whose content has to be
 * downloaded. The service validates the parameters first, then takes the groups in turn, retrying
 * a failed download until the attempts or the deadline run out. The tests steer the store through
 * its download sizes, load frames and failure switch, then run frames until the task ends. The
 * remaining download size shows whether content really arrived, and the recorded progress shows
 * how the groups share the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/Tasks/CancellationTokenSource.h"
#include "framework/asset-service/Runtime/Assets/GroupLoadData.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceLoadCanceledException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetsServiceArgumentException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetsServiceGroupLoadException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetsServiceRetryException.h"
#include "tests/framework/asset-service/Runtime/KeyedAssetsServiceFixture.h"

namespace AssetTesting {
namespace {

using KalvoraGames::AssetService::GroupLoadData;
using KalvoraGames::AssetService::GroupLoadType;
using KalvoraGames::AssetService::IGroupLoadData;
using KalvoraGames::AssetService::LoadBundleOption;
using Groups = std::vector<std::shared_ptr<IGroupLoadData>>;

std::shared_ptr<IGroupLoadData> Group(const std::string& label) {
    return std::make_shared<GroupLoadData>(label, GroupLoadType::Remote);
}

LoadBundleOption Option(int milliseconds, int attempts) {
    return LoadBundleOption(std::chrono::milliseconds(milliseconds), attempts);
}

class KeyedAssetsServiceGroupsTest : public ::testing::Test, protected KeyedAssetsServiceFixture {
protected:
    // In the test content Plane_Prefab is the one asset labelled "remote", so that label has 1000
    // to download while "ui" has nothing.
    void SetUp() override { store->SetDownloadSize("Plane_Prefab", 1000); }
};

TEST_F(KeyedAssetsServiceGroupsTest, TheDefaultOptionIsSixtySecondsAndOneAttempt) {
    auto option = LoadBundleOption::Default();
    EXPECT_EQ(option.Timeout, std::chrono::seconds(60));
    // The count covers attempts in total, not repeats after a first one: 1 means a single try and
    // 0 means none.
    EXPECT_EQ(option.RetryCount, 1);
}

TEST_F(KeyedAssetsServiceGroupsTest, APreloadDownloadsEachLabelAndReportsItsShare) {
    // A download spread over several frames allows reports from its middle, which the checks below
    // need.
    store->SetLoadFrames("remote", 4);
    auto progress = std::make_shared<RecordingProgress>();
    auto task =
        service->PreloadGroupsAsync({Group("ui"), Group("remote")}, LoadBundleOption::Default(), progress);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << MessageOf(task.Exception());
    EXPECT_TRUE(service->IsGroupLoaded(GroupLoadData("remote", GroupLoadType::Remote)));
    // "ui" has nothing to download: its share (0.5) at once; then the download of "remote"
    // restarts near 0 and rises to 1.
    ASSERT_GE(progress->values.size(), 4u);
    EXPECT_EQ(progress->values[0], 0.0f);
    EXPECT_EQ(progress->values[1], 0.5f);
    EXPECT_LT(progress->values[2], 0.5f);
    EXPECT_EQ(progress->values.back(), 1.0f);
}

TEST_F(KeyedAssetsServiceGroupsTest, BadParametersAreRefusedWithTheirMessages) {
    struct Case {
        Groups groups;
        LoadBundleOption option;
        std::string message;
    };
    // A blank or null group is refused even when it follows a valid one, and a label of spaces
    // counts as blank. "Effects" is well formed but has no assets in the content.
    std::vector<Case> cases = {
        {{}, LoadBundleOption::Default(), "KeyedAssetsService: List<groupKeys> is null or empty."},
        {{Group("remote"), Group("")},
         LoadBundleOption::Default(),
         "KeyedAssetsService: In GroupLoadData Group is null or empty."},
        {{Group("remote")}, Option(1000, -1), "KeyedAssetsService: bundleOption. RetryCount less zero."},
        {{Group("ui"), nullptr},
         LoadBundleOption::Default(),
         "KeyedAssetsService: GroupKey is null or empty."},
        {{Group("Effects")}, LoadBundleOption::Default(), "KeyedAssetsService: Label Effects not found."},
        {{Group("   ")},
         LoadBundleOption::Default(),
         "KeyedAssetsService: In GroupLoadData Group is null or empty."},
    };
    for (auto& c : cases) {
        auto progress = std::make_shared<RecordingProgress>();
        auto task = service->PreloadGroupsAsync(c.groups, c.option, progress);
        RunUntilDone(task);
        EXPECT_EQ(MessageOf(task.Exception()), c.message);
        // The Try form reports the same bad input as a result of false, and its task ends
        // successfully instead of carrying an exception.
        auto tried = service->TryPreloadGroupsAsync(c.groups, c.option);
        RunUntilDone(tried);
        EXPECT_TRUE(tried.IsCompletedSuccessfully());
        EXPECT_FALSE(tried.GetResult()) << c.message;
    }
    // The parameter check comes before the first report.
    auto progress = std::make_shared<RecordingProgress>();
    auto task = service->PreloadGroupsAsync({Group("remote")}, Option(1000, -1), progress);
    // No frame runs before this, so the refusal is already in the returned task. The empty
    // progress list means that not even the opening 0 was sent.
    EXPECT_THROW(std::rethrow_exception(task.Exception()),
                 KalvoraGames::AssetService::AssetsServiceArgumentException);
    EXPECT_TRUE(progress->values.empty());
}

TEST_F(KeyedAssetsServiceGroupsTest, ADownloadThatNeverSucceedsFailsThePreload) {
    store->SetFailing("remote", true);
    // The deadline of 60 s is far away, so it is the limit of two attempts that ends the preload.
    auto task = service->PreloadGroupsAsync({Group("remote")}, Option(60000, 2));
    RunUntilDone(task);
    EXPECT_THROW(std::rethrow_exception(task.Exception()),
                 KalvoraGames::AssetService::AssetsServiceRetryException);
    EXPECT_NE(MessageOf(task.Exception()).find("2 attempts"), std::string::npos)
        << MessageOf(task.Exception());
    // The size is still 1000, so the failed attempts count as having delivered nothing.
    EXPECT_EQ(store->GetDownloadSize("remote"), 1000);
}

TEST_F(KeyedAssetsServiceGroupsTest, APreloadAskingForNoAttemptDownloadsNothingAndEndsWithoutError) {
    auto progress = std::make_shared<RecordingProgress>();
    auto task = service->PreloadGroupsAsync({Group("remote"), Group("ui")}, Option(60000, 0), progress);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << MessageOf(task.Exception());
    EXPECT_EQ(store->GetDownloadSize("remote"), 1000);
    // After the opening 0, each of the two groups adds its half although nothing is fetched,
    // giving 0.5 and 1. The last 1 marks the end of the whole preload. Zero attempts is thus
    // accepted, while -1 is refused as a bad parameter.
    EXPECT_EQ(progress->values, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));
}

TEST_F(KeyedAssetsServiceGroupsTest, TheDeadlineStopsFurtherAttemptsButNotARunningOne) {
    // Each download takes 6 frames (0.1 s); the deadline passes during the first attempt.
    store->SetLoadFrames("remote", 6);
    store->SetFailing("remote", true);
    // The 50 ms deadline is 3 frames, half of one download. The running attempt is left to finish
    // at 0.1 s and fails, and the other two allowed attempts are not started.
    auto task = service->PreloadGroupsAsync({Group("remote")}, Option(50, 3));
    RunUntilDone(task);
    EXPECT_NE(MessageOf(task.Exception()).find("1 attempt, deadline passed"), std::string::npos)
        << MessageOf(task.Exception());

    // A second attempt inside the deadline succeeds.
    store->SetLoadFrames("remote", 2);
    auto retry = service->PreloadGroupsAsync({Group("remote")}, Option(60000, 2));
    engine.RunFrames(2);  // the first attempt fails
    // This has to come after the 2 frames of the first attempt. Switched earlier, that attempt
    // would succeed and no retry would be tested.
    store->SetFailing("remote", false);
    RunUntilDone(retry);
    EXPECT_TRUE(retry.IsCompletedSuccessfully()) << MessageOf(retry.Exception());
    // Nothing is left to download, which shows that the retry fetched the content and did not
    // merely end without an error.
    EXPECT_EQ(store->GetDownloadSize("remote"), 0);
}

TEST_F(KeyedAssetsServiceGroupsTest, ACancelledPreloadEndsAsCancelled) {
    store->SetLoadFrames("remote", 5);
    Engine::CancellationTokenSource source;
    auto progress = std::make_shared<RecordingProgress>();
    auto task =
        service->PreloadGroupsAsync({Group("remote")}, LoadBundleOption::Default(), progress, source.Token());
    // One of the five download frames passes, so the cancellation meets a running download.
    engine.RunFrames(1);
    source.Cancel();
    EXPECT_THROW(std::rethrow_exception(task.Exception()),
                 KalvoraGames::AssetService::AssetServiceLoadCanceledException);
    // A cancelled preload still reports 1, so a final 1 says that the work has ended and not that
    // it succeeded.
    EXPECT_EQ(progress->values.back(), 1.0f);
    EXPECT_EQ(store->PendingOperationCount(), 0u);  // the running download was abandoned
}

}  // namespace
}  // namespace AssetTesting
