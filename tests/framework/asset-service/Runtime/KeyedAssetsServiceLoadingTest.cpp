/*
 * Drives loads through the service against a store whose load length and failures each test sets,
 * and checks what every kind of request ends with. A test shapes the store first, starts one or
 * more tasks, runs engine frames until a task is done, then compares the results with the store's
 * counts of started loads and open handles. Those counts are what prove that requests for one key
 * share a single load. Because service, store and local storage live for a whole test, later steps
 * see what earlier steps loaded or failed to load.
 */
#include <gtest/gtest.h>

#include "engine/Assets/TextAsset.h"
#include "engine/Assets/TextureAsset.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceAssetDataInvalidException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceAssetNotFoundException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceLoadCanceledException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceUnexpectedAssetTypeException.h"
#include "tests/framework/asset-service/Runtime/KeyedAssetsServiceFixture.h"

namespace AssetTesting {
namespace {

using Engine::SceneObject;
using Engine::TextAsset;
using KalvoraGames::AssetService::AssetData;
using KalvoraGames::AssetService::AssetDataSettings;
using KalvoraGames::AssetService::ResourceLink;

// Requests made with these settings are counted by PreservedCount. AssetData built from an ID
// alone has PreserveCache false and adds nothing to that count.
const AssetDataSettings kPreserve(true);

// GoogleTest builds a new object of this class for each test, so each one gets its own service and
// store. The protected base still lets the test bodies use those members directly.
class KeyedAssetsServiceLoadingTest : public ::testing::Test, protected KeyedAssetsServiceFixture {};

TEST_F(KeyedAssetsServiceLoadingTest, ConcurrentRequestsShareOneStoreLoad) {
    // Three frames keep the first load unfinished when the second request arrives; a load that had
    // already ended would leave nothing to share.
    store->SetLoadFrames(3);
    auto progress = std::make_shared<RecordingProgress>();
    auto first = service->LoadAssetAsync<SceneObject>(AssetData("Plane_Prefab", kPreserve), progress);
    auto second = service->LoadAssetAsync<SceneObject>(AssetData("Plane_Prefab", kPreserve));
    EXPECT_TRUE(service->IsLoading("Plane_Prefab"));
    EXPECT_FALSE(service->IsAssetInCache(AssetData("Plane_Prefab")));
    // Only the second task is waited for. The first must be complete by then too, which the next
    // checks require before reading any result.
    RunUntilDone(second);

    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_NE(first.GetResult(), nullptr);
    EXPECT_EQ(first.GetResult(), second.GetResult());
    EXPECT_EQ(store->StartedLoadCount("Plane_Prefab"), 1);
    // Both requests asked to preserve the asset, so the count is 2 although the store loaded once:
    // sharing a load does not merge the claims of its requesters.
    EXPECT_EQ(service->PreservedCount("Plane_Prefab"), 2u);
    EXPECT_TRUE(service->IsAssetInCache(AssetData("Plane_Prefab")));

    // 0 first, 1 last, and the store's fraction at half weight between.
    ASSERT_GE(progress->values.size(), 3u);
    EXPECT_EQ(progress->values.front(), 0.0f);
    EXPECT_EQ(progress->values.back(), 1.0f);
    // The first and last values are checked exactly above, so the loop covers just those between.
    // Stopping at i + 1 < size keeps the final 1 out, which would break the 0.5 ceiling; with
    // three values only index 1 is tested.
    for (std::size_t i = 1; i + 1 < progress->values.size(); ++i) {
        EXPECT_LE(progress->values[i], 0.5f);
        EXPECT_GE(progress->values[i], progress->values[i - 1]);
    }

    // Answered from the loaded table: no new store load.
    auto third = service->LoadAssetAsync<SceneObject>(AssetData("Plane_Prefab"));
    // No frame runs between the request and this check, so an asset already loaded has to complete
    // the task inside the call.
    EXPECT_TRUE(third.IsCompletedSuccessfully());
    EXPECT_EQ(store->StartedLoadCount("Plane_Prefab"), 1);
}

TEST_F(KeyedAssetsServiceLoadingTest, AWaitingRequestEndsWithTheSharedLoadsFailure) {
    store->SetFailing("Rock_Prefab", true);
    auto owner = service->LoadAssetAsync(AssetData("Rock_Prefab"));
    auto waiter = service->LoadAssetAsync(AssetData("Rock_Prefab"));
    RunUntilDone(waiter);

    const std::string notFound = "KeyedAssetsService: Asset Rock_Prefab not found.";
    ASSERT_TRUE(owner.IsFaulted());
    ASSERT_TRUE(waiter.IsFaulted());
    EXPECT_EQ(MessageOf(owner.Exception()), notFound);
    EXPECT_EQ(MessageOf(waiter.Exception()), notFound);
    // Rethrowing shows the concrete exception type, which the text comparison above cannot: the
    // waiter must get the not-found type itself.
    EXPECT_THROW(std::rethrow_exception(waiter.Exception()),
                 KalvoraGames::AssetService::AssetServiceAssetNotFoundException);
    EXPECT_FALSE(service->IsLoading("Rock_Prefab"));

    // The failure does not stick to the key.
    store->SetFailing("Rock_Prefab", false);
    auto third = service->LoadAssetAsync(AssetData("Rock_Prefab"));
    RunUntilDone(third);
    EXPECT_TRUE(third.IsCompletedSuccessfully());
    // One start is the failed load that owner and waiter shared, the other is the retry. A count
    // of 3 would mean the waiter had begun a load of its own.
    EXPECT_EQ(store->StartedLoadCount("Rock_Prefab"), 2);
}

TEST_F(KeyedAssetsServiceLoadingTest, CancellingTheSharedLoadCancelsItsWaitersAndFreesTheKey) {
    store->SetLoadFrames(3);
    Engine::CancellationTokenSource source;
    // The token goes to the request that starts the load. The waiter passes none and still ends
    // canceled, because its result depends on that load.
    auto owner = service->LoadAssetAsync(AssetData("Rock_Prefab"), nullptr, source.Token());
    auto waiter = service->LoadAssetAsync(AssetData("Rock_Prefab"));
    // One frame out of three puts the cancel in the middle of the load, after its start and before
    // its end.
    engine.RunFrames(1);
    source.Cancel();
    RunUntilDone(waiter);

    const std::string canceled = "KeyedAssetsService: Loading Rock_Prefab asset was canceled.";
    EXPECT_EQ(MessageOf(owner.Exception()), canceled);
    EXPECT_EQ(MessageOf(waiter.Exception()), canceled);
    EXPECT_FALSE(service->IsLoading("Rock_Prefab"));
    EXPECT_FALSE(service->IsAssetInCache(AssetData("Rock_Prefab")));
    // A count of zero shows that the canceled load gave back the handle it held at the store.
    EXPECT_EQ(store->HandleCount("Rock_Prefab"), 0);
}

TEST_F(KeyedAssetsServiceLoadingTest, AWaiterThatCancelsLeavesTheSharedLoadRunning) {
    store->SetLoadFrames(3);
    Engine::CancellationTokenSource source;
    auto owner = service->LoadAssetAsync(AssetData("Rock_Prefab"));
    // Here the token belongs to the request that merely joins the load, so canceling it may end
    // this task alone and must leave the owner's untouched.
    auto waiter = service->LoadAssetAsync(AssetData("Rock_Prefab"), nullptr, source.Token());
    engine.RunFrames(1);
    source.Cancel();
    // The exception is read without running another frame, so the waiter's task has to end within
    // the Cancel call.
    EXPECT_THROW(std::rethrow_exception(waiter.Exception()),
                 KalvoraGames::AssetService::AssetServiceLoadCanceledException);
    RunUntilDone(owner);
    EXPECT_TRUE(owner.IsCompletedSuccessfully());
    EXPECT_TRUE(service->IsAssetInCache(AssetData("Rock_Prefab")));
}

TEST_F(KeyedAssetsServiceLoadingTest, BadRequestsFailTheirTask) {
    struct Case {
        AssetData data;
        std::string message;
    };
    std::vector<Case> cases = {
        {AssetData(), "KeyedAssetsService: Asset data doesn't contain ID."},
        {AssetData("Plane_99"), "KeyedAssetsService: Asset Plane_99 not found."},
        {AssetData("Broken_Prefab"), "KeyedAssetsService: Asset Broken_Prefab not found."},
    };
    // The call must return normally for each entry, since the error travels in the task. An
    // exception thrown straight out of LoadAssetAsync would end the test here.
    for (auto& c : cases) {
        auto task = service->LoadAssetAsync<SceneObject>(c.data);
        RunUntilDone(task);
        EXPECT_TRUE(task.IsFaulted()) << c.message;
        EXPECT_EQ(MessageOf(task.Exception()), c.message);
    }
    // Whitespace is refused by the constructor itself, so it never becomes a request. The first
    // case above gets its missing ID from the default constructor instead.
    EXPECT_THROW(AssetData("  "), Engine::ArgumentException);
}

TEST_F(KeyedAssetsServiceLoadingTest, LocalAssetsComeFirstAndSkipTablesAndPostProcessing) {
    auto credits = std::make_shared<TextAsset>("Credits", "local text");
    // The link is added before the first lookup because, during play, the storage indexes its
    // names once and does not notice later additions.
    local->Links().emplace_back(credits);
    int postProcessed = 0;
    service->OverrideDefaultPostprocessor([&](const std::shared_ptr<Engine::Object>&) { ++postProcessed; });
    auto progress = std::make_shared<RecordingProgress>();

    auto task = service->LoadAssetAsync<TextAsset>(AssetData("Credits"), progress);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The store has a Credits asset as well, with another text, so comparing pointers is what
    // shows which source answered.
    EXPECT_EQ(task.GetResult(), credits);
    // A local hit reports its start and its end with no store fraction between them.
    EXPECT_EQ(progress->values, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(postProcessed, 0);
    EXPECT_EQ(store->StartedLoadCount("Credits"), 0);
    EXPECT_FALSE(service->IsLoading("Credits"));
}

TEST_F(KeyedAssetsServiceLoadingTest, PostProcessorsAreChosenByTheRequestedType) {
    std::vector<std::string> calls;
    service->OverridePostprocessor<SceneObject>([&](const std::shared_ptr<Engine::Object>& asset) {
        // A processor also runs when the loaded asset does not fit the requested type and then
        // receives null, so the name is read only after this check.
        calls.push_back(asset ? "SceneObject:" + asset->name() : "SceneObject:none");
    });
    service->OverrideDefaultPostprocessor([&](const std::shared_ptr<Engine::Object>& asset) {
        calls.push_back(asset ? "default:" + asset->name() : "default:none");
    });
    auto plane = service->LoadAssetAsync<SceneObject>(AssetData("Plane_Prefab"));
    RunUntilDone(plane);
    // Loaded already, asked for as another type: none, and that type's (default) processor runs.
    auto asText = service->LoadAssetAsync<TextAsset>(AssetData("Plane_Prefab"));
    ASSERT_TRUE(asText.IsCompletedSuccessfully());
    EXPECT_EQ(asText.GetResult(), nullptr);
    auto untyped = service->LoadAssetAsync(AssetData("Plane_Prefab"));
    ASSERT_TRUE(untyped.IsCompletedSuccessfully());
    // Each request runs exactly one processor, even when the asset was loaded earlier, and the
    // entries stand in the order of the requests.
    EXPECT_EQ(calls, (std::vector<std::string>{"SceneObject:Plane", "default:none", "default:Plane"}));
}

TEST_F(KeyedAssetsServiceLoadingTest, ComponentTypesAreNotLookedUpLocally) {
    auto task = service->LoadAssetAsync<Marker>(AssetData("Plane_Prefab"));
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_NE(task.GetResult(), nullptr);
    EXPECT_EQ(task.GetResult()->value, 7);
    // Local storage logs one error for a component type and is then passed over. The load goes on
    // to the store, which supplies the Marker holding 7.
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "ResourcesStorageData.IsAvailableType"));
}

TEST_F(KeyedAssetsServiceLoadingTest, LoadingManyKeepsInputOrderAndAveragesProgress) {
    auto empty = std::make_shared<RecordingProgress>();
    auto none = service->LoadAssetsAsync({}, empty);
    ASSERT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_TRUE(none.GetResult().empty());
    // An empty list completes within the call and reports a single 1, without the opening 0 that a
    // single load sends.
    EXPECT_EQ(empty->values, (std::vector<float>{1.0f}));

    // Giving Credits a length of its own spreads the entries' progress, so that reports below 1
    // appear before the list is finished.
    store->SetLoadFrames("Credits", 2);
    auto progress = std::make_shared<RecordingProgress>();
    auto task = service->LoadAssetsAsync(
        {AssetData("Rock_Prefab"), AssetData("Credits"), AssetData("Rock_Prefab")}, progress);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    auto assets = task.GetResult();
    ASSERT_EQ(assets.size(), 3u);
    // Names come from the assets and not from the keys: Rock_Prefab yields Rock, and Credits
    // yields credits.
    EXPECT_EQ(assets[0]->name(), "Rock");
    EXPECT_EQ(assets[1]->name(), "credits");
    // A key given twice fills both of its positions with the same object, and the store starts one
    // load for it.
    EXPECT_EQ(assets[0], assets[2]);
    EXPECT_EQ(store->StartedLoadCount("Rock_Prefab"), 1);
    // Each report is the mean of three entries in 0..1; the last is 1.
    for (float value : progress->values) {
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
    }
    EXPECT_FLOAT_EQ(progress->values.back(), 1.0f);
    // A mean of one third arises when the three entries add up to 1, for example one finished and
    // two still at 0: (1 + 0 + 0) / 3.
    EXPECT_NE(std::find(progress->values.begin(), progress->values.end(), 1.0f / 3.0f),
              progress->values.end());

    auto failing = service->LoadAssetsAsync({AssetData("Rock_Prefab"), AssetData("Plane_99")});
    RunUntilDone(failing);
    // One bad item fails the whole task with that item's own message, even though Rock_Prefab is
    // already loaded.
    EXPECT_EQ(MessageOf(failing.Exception()), "KeyedAssetsService: Asset Plane_99 not found.");
}

TEST_F(KeyedAssetsServiceLoadingTest, TheSynchronousLoadTakesOverALoadInFlight) {
    // Five frames make sure the asynchronous load is still running when the synchronous call asks
    // for the same key.
    store->SetLoadFrames(5);
    auto pending = service->LoadAssetAsync<SceneObject>(AssetData("Rock_Prefab"));
    auto now = service->LoadAsset<SceneObject>(AssetData("Rock_Prefab", kPreserve));
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(service->IsAssetInCache(AssetData("Rock_Prefab")));
    RunUntilDone(pending);
    ASSERT_TRUE(pending.IsCompletedSuccessfully());
    EXPECT_EQ(pending.GetResult(), now);
    EXPECT_EQ(store->StartedLoadCount("Rock_Prefab"), 1);
    // One start and one handle together show that the synchronous call finished the running load
    // instead of opening a second one beside it.
    EXPECT_EQ(store->HandleCount("Rock_Prefab"), 1);
    // Only the synchronous request carried kPreserve, so the pending one adds nothing and the
    // count is 1.
    EXPECT_EQ(service->PreservedCount("Rock_Prefab"), 1u);
}

TEST_F(KeyedAssetsServiceLoadingTest, TheSynchronousLoadLoadsInTheSameFrame) {
    auto text = service->LoadAsset<TextAsset>(AssetData("Credits"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Made by the team");
    EXPECT_TRUE(service->IsAssetInCache(AssetData("Credits")));
    EXPECT_EQ(service->LoadAsset<Engine::TextureAsset>(AssetData("Credits")), nullptr);  // loaded, other type

    // Without a task to carry the error, the synchronous form throws it from the call. The
    // exception types are those that the asynchronous form puts into its task.
    EXPECT_THROW(service->LoadAsset<SceneObject>(AssetData("Plane_99")),
                 KalvoraGames::AssetService::AssetServiceAssetNotFoundException);
    EXPECT_THROW(service->LoadAsset<SceneObject>(AssetData("Broken_Prefab")),
                 KalvoraGames::AssetService::AssetServiceAssetNotFoundException);
    // A failed load has to clear its loading mark, or a later request could try to join a load
    // that has already ended.
    EXPECT_FALSE(service->IsLoading("Broken_Prefab"));
    EXPECT_THROW(service->LoadAsset<SceneObject>(AssetData()),
                 KalvoraGames::AssetService::AssetServiceAssetDataInvalidException);
}

TEST_F(KeyedAssetsServiceLoadingTest, TryOperationsAnswerFalseInsteadOfFailing) {
    auto progress = std::make_shared<RecordingProgress>();
    auto unknown = service->TryLoadAssetAsync<SceneObject>(AssetData("Plane_99"), progress);
    ASSERT_TRUE(unknown.IsCompletedSuccessfully());
    EXPECT_FALSE(unknown.GetResult().first);
    // An unknown key is refused before any loading begins, so not even the opening 0 is reported.
    EXPECT_TRUE(progress->values.empty());
    auto blank = service->TryLoadAssetAsync(AssetData());
    // Missing IDs count as a plain false here, whereas LoadAssetAsync faults its task for the same
    // data.
    EXPECT_FALSE(blank.GetResult().first);

    auto broken = service->TryLoadAssetAsync<SceneObject>(AssetData("Broken_Prefab"));
    RunUntilDone(broken);
    EXPECT_FALSE(broken.GetResult().first);
    auto found = service->TryLoadAssetAsync<SceneObject>(AssetData("Rock_Prefab"));
    RunUntilDone(found);
    // The first half of the pair says whether the load succeeded, and the second holds the asset.
    EXPECT_TRUE(found.GetResult().first);
    EXPECT_NE(found.GetResult().second, nullptr);

    // One unknown item refuses the whole preload before anything loads.
    auto preload = service->TryPreloadAssetsAsync({AssetData("Credits"), AssetData("Plane_99")});
    ASSERT_TRUE(preload.IsCompletedSuccessfully());
    EXPECT_FALSE(preload.GetResult());
    EXPECT_EQ(store->StartedLoadCount("Credits"), 0);
    auto good = service->TryPreloadAssetsAsync({AssetData("Credits"), AssetData("Logo")});
    RunUntilDone(good);
    EXPECT_TRUE(good.GetResult());
    EXPECT_TRUE(service->IsAssetInCache(AssetData("Logo")));
}

TEST_F(KeyedAssetsServiceLoadingTest, ALocalNameOfAnotherTypeFailsTheLoad) {
    local->Links().emplace_back(std::make_shared<TextAsset>("Rock_Prefab", "text"));
    local->SupportedAssetTypes().push_back("Object");
    auto task = service->LoadAssetAsync<SceneObject>(AssetData("Rock_Prefab"));
    // No frame is run, so the local lookup alone decides the outcome. A name that matches with the
    // wrong type is an error and not a miss that would pass the request on to the store, which
    // does have a Rock_Prefab.
    EXPECT_THROW(std::rethrow_exception(task.Exception()),
                 KalvoraGames::AssetService::AssetServiceUnexpectedAssetTypeException);
}

}  // namespace
}  // namespace AssetTesting
