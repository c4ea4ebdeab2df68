/*
 * Checks when the asset service lets go of a loaded asset and when it keeps it. Loading with the
 * preserve setting adds one to a keep-alive count per asset ID, and a clear releases the asset
 * only at count zero or when forced. Release is checked on both sides: the service's cache and the
 * store's handle count. Since tasks advance as the engine runs frames, the later tests start a
 * clear while a load is pending and watch the order in which they end.
 */
#include <gtest/gtest.h>

#include "engine/Tasks/CancellationTokenSource.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceAssetDataInvalidException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceClearCanceledException.h"
#include "tests/framework/asset-service/Runtime/KeyedAssetsServiceFixture.h"

namespace AssetTesting {
namespace {

using KalvoraGames::AssetService::AssetData;
using KalvoraGames::AssetService::AssetDataSettings;

// Given to a load it adds a keep-alive count, and given to a clear it takes one back.
const AssetDataSettings kPreserve(true);

class KeyedAssetsServiceClearingTest : public ::testing::Test, protected KeyedAssetsServiceFixture {
protected:
    void Load(const AssetData& data) {
        auto task = service->LoadAssetAsync(data);
        RunUntilDone(task);
        // A failed ASSERT leaves only this helper, so the calling test goes on and may report
        // follow-up failures.
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << MessageOf(task.Exception());
    }
    void Run(Engine::Task<> task) {
        RunUntilDone(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << MessageOf(task.Exception());
    }
    bool Cached(const std::string& id) { return service->IsAssetInCache(AssetData(id)); }
};

TEST_F(KeyedAssetsServiceClearingTest, EachPreservingClearTakesOneKeepAliveCount) {
    Load(AssetData("Rock_Prefab", kPreserve));
    Load(AssetData("Rock_Prefab", kPreserve));

    // The two loads made the count 2. This clear lowers it to 1, the plain clear below changes
    // nothing, and the last preserving clear brings it to 0 and releases the asset.
    Run(service->ClearAssetAsync(AssetData("Rock_Prefab", kPreserve)));
    EXPECT_TRUE(Cached("Rock_Prefab"));
    EXPECT_EQ(service->PreservedCount("Rock_Prefab"), 1u);
    Run(service->ClearAssetAsync(AssetData("Rock_Prefab")));  // not preserving: the count stays
    EXPECT_TRUE(Cached("Rock_Prefab"));
    Run(service->ClearAssetAsync(AssetData("Rock_Prefab", kPreserve)));
    EXPECT_FALSE(Cached("Rock_Prefab"));
    EXPECT_EQ(service->PreservedCount("Rock_Prefab"), 0u);
    EXPECT_EQ(store->HandleCount("Rock_Prefab"), 0);
}

TEST_F(KeyedAssetsServiceClearingTest, AClearByIdRespectsTheCountUnlessForced) {
    Load(AssetData("Rock_Prefab", kPreserve));
    auto progress = std::make_shared<RecordingProgress>();
    Run(service->ClearAssetAsync("Rock_Prefab", progress));
    EXPECT_TRUE(Cached("Rock_Prefab"));
    // Progress runs to 1 although the asset was kept: it reports that the clear ended, not that
    // something was released.
    EXPECT_EQ(progress->values, (std::vector<float>{0.0f, 1.0f}));

    // The arguments after the ID are no progress, a default token and the force flag.
    Run(service->ClearAssetAsync("Rock_Prefab", nullptr, {}, true));
    EXPECT_FALSE(Cached("Rock_Prefab"));
    EXPECT_EQ(service->PreservedCount("Rock_Prefab"), 1u);  // a forced clear leaves the count
    EXPECT_EQ(store->HandleCount("Rock_Prefab"), 0);

    // Unknown, local and blank ids.
    Run(service->ClearAssetAsync("Plane_99"));
    auto blankProgress = std::make_shared<RecordingProgress>();
    // No frames are run here, so the failure must already be in the returned task. The start was
    // reported as 0, but no closing 1 follows.
    auto blank = service->ClearAssetAsync("", blankProgress);
    EXPECT_EQ(MessageOf(blank.Exception()), "KeyedAssetsService: Asset ID is null or empty.");
    EXPECT_EQ(blankProgress->values, (std::vector<float>{0.0f}));
    auto noId = service->ClearAssetAsync(AssetData());
    EXPECT_EQ(MessageOf(noId.Exception()), "KeyedAssetsService: Asset data doesn't contain ID.");
}

TEST_F(KeyedAssetsServiceClearingTest, ClearingManyForcedReleasesEveryListedAsset) {
    Load(AssetData("Rock_Prefab", kPreserve));
    Load(AssetData("Credits", kPreserve));
    Load(AssetData("Logo"));
    auto progress = std::make_shared<RecordingProgress>();
    // Both listed assets have a count of 1, which would hold them without the force flag. Logo is
    // loaded but not listed and has to stay.
    Run(service->ClearAssetsAsync(std::vector<std::string>{"Rock_Prefab", "Credits"}, progress, {}, true));
    EXPECT_FALSE(Cached("Rock_Prefab"));
    EXPECT_FALSE(Cached("Credits"));
    EXPECT_TRUE(Cached("Logo"));
    EXPECT_EQ(progress->values.back(), 1.0f);

    // Logo was loaded without preserving, so its count is 0 and an unforced clear is enough.
    Run(service->ClearAssetsAsync(std::vector<AssetData>{AssetData("Logo")}));
    EXPECT_FALSE(Cached("Logo"));
}

TEST_F(KeyedAssetsServiceClearingTest, AClearWaitsForTheLoadInFlightThenReleasesIt) {
    // Three frames of loading keep the load pending while the clear is requested.
    store->SetLoadFrames(3);
    auto load = service->LoadAssetAsync(AssetData("Rock_Prefab"));
    auto clear = service->ClearAssetAsync("Rock_Prefab");
    EXPECT_FALSE(clear.IsCompleted());
    RunUntilDone(clear);
    ASSERT_TRUE(clear.IsCompletedSuccessfully());
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    // The caller of the load still receives its asset, as the clear acts after the load has
    // finished.
    EXPECT_NE(load.GetResult(), nullptr);
    EXPECT_FALSE(Cached("Rock_Prefab"));
    EXPECT_EQ(store->HandleCount("Rock_Prefab"), 0);
}

TEST_F(KeyedAssetsServiceClearingTest, ACancelledClearReleasesNothing) {
    store->SetLoadFrames(3);
    Engine::CancellationTokenSource source;
    auto load = service->LoadAssetAsync(AssetData("Rock_Prefab"));
    auto clear = service->ClearAssetAsync("Rock_Prefab", nullptr, source.Token());
    // One of the three load frames passes, so the cancellation meets a clear that is still
    // waiting. The exception is read right after Cancel, with no further frame.
    engine.RunFrames(1);
    source.Cancel();
    EXPECT_EQ(MessageOf(clear.Exception()), "KeyedAssetsService: Clearing of Rock_Prefab asset was canceled");
    EXPECT_THROW(std::rethrow_exception(clear.Exception()),
                 KalvoraGames::AssetService::AssetServiceClearCanceledException);
    // The token was given to the clear alone, so the load carries on and its asset ends up cached.
    RunUntilDone(load);
    EXPECT_TRUE(Cached("Rock_Prefab"));
}

TEST_F(KeyedAssetsServiceClearingTest, ClearingAllWaitsForLoadsInFlightAndReleasesEverything) {
    Load(AssetData("Rock_Prefab", kPreserve));
    Load(AssetData("Credits"));
    // Set after the first two loads have finished, so that Plane_Prefab is the one in flight when
    // everything is cleared.
    store->SetLoadFrames(3);
    auto inFlight = service->LoadAssetAsync(AssetData("Plane_Prefab"));
    auto clear = service->ClearAllAssetAsync();
    EXPECT_FALSE(clear.IsCompleted());
    RunUntilDone(clear);
    ASSERT_TRUE(clear.IsCompletedSuccessfully());
    EXPECT_TRUE(inFlight.IsCompletedSuccessfully());
    for (const char* id : {"Rock_Prefab", "Credits", "Plane_Prefab"}) {
        EXPECT_FALSE(Cached(id)) << id;
        EXPECT_EQ(store->HandleCount(id), 0) << id;
    }
    // Clearing all ignores the keep-alive count when releasing but doesn't reset it, just as a
    // forced clear does.
    EXPECT_EQ(service->PreservedCount("Rock_Prefab"), 1u);
}

}  // namespace
}  // namespace AssetTesting
