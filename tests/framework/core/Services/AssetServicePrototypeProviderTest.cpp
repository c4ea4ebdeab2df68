/*
 * Tests a provider that fetches prefab templates by key and keeps them until they are released, on
 * top of an asset service with its own cache of loaded assets. The fixture counts the typed loads
 * the service answers, which tells a hit in the provider's cache from a hit in the service's.
 * Loads finish only as frames run, so the tests pump the engine until a task completes.
 */
#include "framework/core/Services/AssetServicePrototypeProvider.h"

#include <gtest/gtest.h>

#include "engine/DI/Container.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceAssetNotFoundException.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ResourcesStorageData.h"
#include "tests/framework/asset-service/AssetContent.h"

namespace CoreTests {
namespace {

using KalvoraGames::Core::AssetServicePrototypeProvider;

class AssetServicePrototypeProviderTest : public ::testing::Test {
protected:
    AssetServicePrototypeProviderTest() {
        service->OverridePostprocessor<Engine::SceneObject>(
            [this](const std::shared_ptr<Engine::Object>&) { ++asks; });
    }

    // Stops after ten frames, so a task that never completes shows up as a failed check in the
    // caller instead of a hang.
    template <class T>
    void RunUntilDone(const Engine::Task<T>& task) {
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) {
            engine.RunFrames(1);
        }
    }

    // Declaration order matters here: the content needs the engine, the service needs the
    // content's store and the provider needs the service. Destruction runs in reverse.
    Testing::TestEngine engine;
    AssetTesting::AssetContent content{engine};
    std::shared_ptr<KalvoraGames::AssetService::KeyedAssetsService> service =
        std::make_shared<KalvoraGames::AssetService::KeyedAssetsService>(
            std::make_shared<KalvoraGames::AssetService::ResourcesStorageData>(), content.MakeStore());
    std::shared_ptr<AssetServicePrototypeProvider> provider =
        std::make_shared<AssetServicePrototypeProvider>(service);
    int asks = 0;  // typed loads answered by the asset service
};

TEST_F(AssetServicePrototypeProviderTest, TemplatesAreAskedForOnceUntilReleased) {
    // The two requests are made before any frame runs, so neither can find a finished template:
    // `asks` reaches 2 while the store starts one load. The later cached request leaves it at 2,
    // and the one after Release raises it to 3.
    auto first = provider->Get("Rock_Prefab");
    auto concurrent = provider->Get("Rock_Prefab");
    RunUntilDone(concurrent);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.GetResult(), concurrent.GetResult());
    EXPECT_EQ(first.GetResult()->name(), "Rock");
    EXPECT_EQ(asks, 2);  // both asked the service, which loaded once
    EXPECT_EQ(service->store().StartedLoadCount("Rock_Prefab"), 1);

    auto cached = provider->Get("Rock_Prefab");
    EXPECT_TRUE(cached.IsCompletedSuccessfully());
    EXPECT_EQ(asks, 2);

    provider->Release("Rock_Prefab");
    // Release drops only the provider's copy. The service still holds the asset, so this request
    // completes without running a frame.
    auto again = provider->Get("Rock_Prefab");
    EXPECT_TRUE(again.IsCompletedSuccessfully());  // from the service's loaded table
    EXPECT_EQ(asks, 3);
    EXPECT_TRUE(service->IsAssetInCache(KalvoraGames::AssetService::AssetData("Rock_Prefab")));
}

TEST_F(AssetServicePrototypeProviderTest, ABlankKeyIsLoggedAndRaisedOtherErrorsOnlyRaised) {
    auto blank = provider->Get(" ");
    // Get does not throw to its caller; the error is kept in the task and has to be rethrown to
    // check its type.
    EXPECT_THROW(std::rethrow_exception(blank.Exception()), Engine::ArgumentException);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "AssetServicePrototypeProvider.Get"));
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "key ' ' not found"));

    // Cleared so that the final count of zero covers the missing key alone, not the blank one
    // logged above.
    engine.Console().Clear();
    auto missing = provider->Get("Plane_99");
    RunUntilDone(missing);
    EXPECT_THROW(std::rethrow_exception(missing.Exception()),
                 KalvoraGames::AssetService::AssetServiceAssetNotFoundException);
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 0u);
}

TEST_F(AssetServicePrototypeProviderTest, TheContainerBuildsTheServicesFromTheirDependencies) {
    auto container = std::make_shared<Engine::DI::Container>();
    container->Bind<KalvoraGames::AssetService::ResourcesStorageData>()
        .As<KalvoraGames::AssetService::ILocalAssetProvider>()
        .AsSingle();
    container->Bind<KalvoraGames::AssetService::KeyedAssetsService>()
        .As<KalvoraGames::AssetService::IAssetsService>()
        .AsSingle();
    container->Bind<AssetServicePrototypeProvider>().AsSingle();
    // No binding supplies a store, so the test content is made the main store before anything is
    // resolved.
    Engine::KeyedAssetStore::SetMain(content.MakeStore());
    auto built = container->Resolve<AssetServicePrototypeProvider>();
    auto task = built->Get("Rock_Prefab");
    RunUntilDone(task);
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << AssetTesting::MessageOf(task.Exception());
    // The container goes first, while the main store is still set. The store is then reset because
    // it is global and would carry over into later tests.
    container->Dispose();
    Engine::KeyedAssetStore::SetMain(nullptr);
}

}  // namespace
}  // namespace CoreTests
