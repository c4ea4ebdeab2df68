/*
 * Checks the service's questions about assets and groups, which are answered from local storage,
 * store locations and download sizes without starting a load. A local link settles a question at
 * once; otherwise the store is asked, and a key or label it does not know is false for existence
 * but an error for download state. Data without an ID is refused by every asset query tried here.
 * The last tests cover the ID checks in the record constructors and the profiler's counter table.
 */
#include "framework/asset-service/Runtime/KeyedAssetsService.h"

#include <gtest/gtest.h>

#include "engine/Assets/TextAsset.h"
#include "framework/asset-service/Runtime/Assets/AssetSystemProfiler.h"
#include "framework/asset-service/Runtime/Assets/GroupLoadData.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceAssetDataInvalidException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceAssetNotFoundException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetsServiceArgumentException.h"
#include "tests/framework/asset-service/Runtime/KeyedAssetsServiceFixture.h"

namespace AssetTesting {
namespace {

using KalvoraGames::AssetService::AssetData;
using KalvoraGames::AssetService::AssetServiceAssetDataInvalidException;
using KalvoraGames::AssetService::AssetServiceAssetNotFoundException;
using KalvoraGames::AssetService::GroupLoadData;
using KalvoraGames::AssetService::GroupLoadType;
using KalvoraGames::AssetService::KeyedAssetsService;

class KeyedAssetsServiceTest : public ::testing::Test, protected KeyedAssetsServiceFixture {};

// Returns the text of the exception that the call throws, or "(none)" if it throws nothing, so a
// missing exception appears as a text mismatch. Anything not derived from std::exception passes
// through to the caller.
template <class F>
std::string MessageOfCall(F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(none)";
}

TEST_F(KeyedAssetsServiceTest, ExistenceAsksLocalStorageFirstThenTheStore) {
    local->Links().emplace_back(std::make_shared<Engine::TextAsset>("LocalOnly", "x"));
    EXPECT_TRUE(service->IsAssetExist("LocalOnly"));
    EXPECT_TRUE(service->IsAssetLoaded(AssetData("LocalOnly")));
    // A local link counts as cached although no load was made for it, while Plane_Prefab below
    // exists in the store and is not cached until it is loaded.
    EXPECT_TRUE(service->IsAssetInCache(AssetData("LocalOnly")));
    EXPECT_TRUE(service->IsAssetExist(AssetData("Plane_Prefab")));
    EXPECT_TRUE(service->IsAssetExist("planes"));  // a label has locations too
    EXPECT_FALSE(service->IsAssetExist("Plane_99"));
    EXPECT_FALSE(service->IsAssetInCache(AssetData("Plane_Prefab")));
    EXPECT_TRUE(service->IsGroupExist(GroupLoadData("ui", GroupLoadType::Local)));
    EXPECT_FALSE(service->IsGroupExist("nothing"));
    EXPECT_EQ(store->StartedLoadCount("Plane_Prefab"), 0);  // queries load nothing
}

TEST_F(KeyedAssetsServiceTest, DownloadQueriesReadTheStoresSizes) {
    // A size of 10 still to fetch makes the asset count as not loaded, and with it the label
    // planes. Rock_Prefab and the label ui keep their own sizes and count as loaded.
    store->SetDownloadSize("Plane_Prefab", 10);
    EXPECT_FALSE(service->IsAssetLoaded(AssetData("Plane_Prefab")));
    EXPECT_TRUE(service->IsAssetLoaded(AssetData("Rock_Prefab")));
    EXPECT_FALSE(service->IsGroupLoaded(GroupLoadData("planes", GroupLoadType::Remote)));
    EXPECT_TRUE(service->IsGroupLoaded(GroupLoadData("ui", GroupLoadType::Remote)));

    // The try block is written out because the inner exception is checked as well. If nothing is
    // thrown, FAIL records the failure and returns from the test.
    try {
        service->IsAssetLoaded(AssetData("Plane_99"));
        FAIL() << "no error";
    } catch (const AssetServiceAssetNotFoundException& error) {
        EXPECT_STREQ(error.what(), "KeyedAssetsService: Asset Plane_99 not found.");
        EXPECT_NE(error.InnerException(), nullptr);
    }
    EXPECT_EQ(MessageOfCall([&] { service->IsGroupLoaded(GroupLoadData("nothing", GroupLoadType::Remote)); }),
              "KeyedAssetsService: Label nothing not found.");
    // A blank label is a bad argument, a different error from the not-found one that a well-formed
    // but unknown label gives.
    EXPECT_THROW(service->IsGroupLoaded(GroupLoadData("   ", GroupLoadType::Remote)),
                 KalvoraGames::AssetService::AssetsServiceArgumentException);
}

TEST_F(KeyedAssetsServiceTest, QueriesRefuseDataWithoutAnId) {
    const std::string message = "KeyedAssetsService: Asset data doesn't contain ID.";
    EXPECT_EQ(MessageOfCall([&] { service->IsAssetExist(AssetData()); }), message);
    EXPECT_EQ(MessageOfCall([&] { service->IsAssetInCache(AssetData()); }), message);
    EXPECT_EQ(MessageOfCall([&] { service->IsAssetLoaded(AssetData()); }), message);
    // The text comparisons above do not show the exception's type, so it is checked once
    // separately.
    EXPECT_THROW(service->IsAssetExist(AssetData()), AssetServiceAssetDataInvalidException);
}

TEST_F(KeyedAssetsServiceTest, RecordsRefuseBlankIds) {
    EXPECT_THROW(AssetData(""), Engine::ArgumentException);
    EXPECT_THROW(AssetData(" \t"), Engine::ArgumentException);
    EXPECT_FALSE(AssetData("a").Settings.PreserveCache);
    EXPECT_THROW(KeyedAssetsService::LoadedAssetData(" ", {}), Engine::ArgumentException);
}

TEST_F(KeyedAssetsServiceTest, TheProfilerCountersExistOnceAServiceWasMade) {
    const auto* counters = KalvoraGames::AssetService::AssetSystemProfiler::Counters();
    // The fixture has already made a service by this point. The pointer is asserted first because
    // the following lines dereference it.
    ASSERT_NE(counters, nullptr);
    // Counters are read by position, so their order matters as much as their names: inserting one
    // at the front would shift every index used here.
    EXPECT_EQ((*counters)[0].name, "Miss caches count");
    EXPECT_EQ((*counters)[5].name, "Assets cleared");
    EXPECT_EQ((*counters)[3].value, 0u);
}

}  // namespace
}  // namespace AssetTesting
