/*
 * Checks the storage that resolves assets by name from a list of links, and where it stands before
 * the store in a service load. A lookup goes through a name index, and the requested type is then
 * compared with that of the asset found. When the index is built depends on play: with a
 * TestEngine alive it is built once, at the first lookup, and without one it follows edits. Tests
 * that depend on this therefore take care when they create the engine and when they add links.
 */
#include "framework/asset-service/Runtime/ResourcesStorageData.h"

#include <gtest/gtest.h>

#include "engine/Assets/TextAsset.h"
#include "engine/Assets/TextureAsset.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceUnexpectedAssetTypeException.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "tests/framework/asset-service/AssetContent.h"
#include "tests/support/ConsoleCapture.h"

namespace AssetTesting {
namespace {

using Engine::RequestedAssetType;
using Engine::TextAsset;
using KalvoraGames::AssetService::ResourceLink;
using KalvoraGames::AssetService::ResourcesStorageData;

// Builds a text asset whose name doubles as its lookup key, as a link has no key of its own.
std::shared_ptr<TextAsset> Text(const std::string& name, const std::string& text = "") {
    return std::make_shared<TextAsset>(name, text);
}

TEST(ResourcesStorageDataTest, TheDefaultTypesAreSceneObjectsAndTexts) {
    ResourcesStorageData storage;
    EXPECT_TRUE(storage.IsAvailableType(RequestedAssetType::Of<Engine::SceneObject>()));
    EXPECT_TRUE(storage.IsAvailableType(RequestedAssetType::Of<TextAsset>()));
    EXPECT_FALSE(storage.IsAvailableType(RequestedAssetType::Of<Engine::TextureAsset>()));

    // Capturing starts after the three ordinary queries, so the single error counted below belongs
    // to the Marker query.
    Testing::ConsoleCapture console;
    EXPECT_FALSE(storage.IsAvailableType(RequestedAssetType::Of<Marker>()));
    ASSERT_EQ(console.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(console.Contains(Engine::LogType::Error, "AssetTesting.Marker is a component type"));
}

TEST(ResourcesStorageDataTest, LinksAreFoundByTheirAssetsName) {
    auto credits = Text("Credits", "hello");
    ResourcesStorageData storage({ResourceLink(credits), ResourceLink()});
    std::shared_ptr<TextAsset> found;
    EXPECT_TRUE(storage.TryGetAsset("Credits", found));
    EXPECT_EQ(found, credits);
    EXPECT_FALSE(storage.TryGetAsset("Missing", found));
    // A miss also clears the output, so the asset from the previous successful lookup does not
    // linger in it.
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(storage.ContainsKey(""));  // the empty link

    // Asking for a known name as another type throws instead of returning false, and the message
    // gives both types.
    std::shared_ptr<Engine::SceneObject> wrong;
    try {
        storage.TryGetAsset("Credits", wrong);
        FAIL() << "no error";
    } catch (const KalvoraGames::AssetService::AssetServiceUnexpectedAssetTypeException& error) {
        EXPECT_STREQ(error.what(),
                     "unexpected type of asset, expected:Engine.SceneObject real:Engine.TextAsset assetName: "
                     "Credits ");
    }
}

TEST(ResourcesStorageDataTest, DuplicateNamesAreOneErrorAndTheOtherNamesStillResolve) {
    Testing::TestEngine engine;  // playing: the index is built once
    auto first = Text("Logo", "first");
    ResourcesStorageData storage(
        {ResourceLink(first), ResourceLink(Text("Logo", "second")), ResourceLink(Text("Other"))});
    std::shared_ptr<TextAsset> found;
    EXPECT_TRUE(storage.TryGetAsset("Other", found));
    EXPECT_TRUE(storage.TryGetAsset("Logo", found));
    // The first link with a repeated name wins; the second Logo cannot be reached by name.
    EXPECT_EQ(found, first);
    EXPECT_TRUE(storage.ContainsKey("Logo"));
    // Three lookups have run, yet there is one error, because the duplicate is reported when the
    // index is built and not at each use.
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "'Logo'"));
}

TEST(ResourcesStorageDataTest, TheIndexFollowsEditsOnlyOutsidePlay) {
    ResourcesStorageData authoring;
    // This lookup comes before the edit on purpose: finding Late afterwards shows that an earlier
    // miss does not freeze the index.
    EXPECT_FALSE(authoring.ContainsKey("Late"));
    authoring.Links().emplace_back(Text("Late"));
    EXPECT_TRUE(authoring.ContainsKey("Late"));

    Testing::TestEngine engine;
    ResourcesStorageData playing;
    // The first lookup during play fixes the index. Without this line it would be built after the
    // link was added, and the last check would find Late.
    EXPECT_FALSE(playing.ContainsKey("Late"));
    playing.Links().emplace_back(Text("Late"));
    EXPECT_FALSE(playing.ContainsKey("Late"));
}

TEST(ResourcesStorageDataTest, ATextureWithALocalLinkStillComesFromTheStore) {
    Testing::TestEngine engine;
    AssetContent content(engine);
    auto local = std::make_shared<ResourcesStorageData>();
    // The local texture is one pixel wide and the store's is three, so the width tells which one
    // came back.
    auto localLogo = std::make_shared<Engine::TextureAsset>("Logo", std::vector<std::uint8_t>{}, 1, 1);
    local->Links().emplace_back(localLogo);
    auto service =
        std::make_shared<KalvoraGames::AssetService::KeyedAssetsService>(local, content.MakeStore());
    // Textures are not among the storage's default types, so the local link is skipped despite its
    // matching name and the request goes to the store.
    auto task = service->LoadAssetAsync<Engine::TextureAsset>(KalvoraGames::AssetService::AssetData("Logo"));
    engine.RunFrames(2);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_NE(task.GetResult(), localLogo);
    EXPECT_EQ(task.GetResult()->width(), 3);
}

}  // namespace
}  // namespace AssetTesting
