/*
 * Asynchronous loads are driven frame by frame through a KeyedAssetStore over a content folder
 * written for each test. A load returns a handle at once, moves on as the engine runs frames, and
 * ends as succeeded with an asset or failed with an exception. Handles to one key share its asset,
 * which lives until the last of them is released. The store can also be told how many frames loads
 * take, which keys or labels fail, and how large downloads are, so slow and failing cases can be
 * played through.
 */
#include "engine/Assets/KeyedAssetStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets/AssetException.h"
#include "engine/Assets/ConfigAsset.h"
#include "engine/Assets/ContentScenes.h"
#include "engine/Assets/SpriteAsset.h"
#include "engine/Assets/TextAsset.h"
#include "engine/Assets/TextureAsset.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/SerializationException.h"
#include "tests/support/TestEngine.h"

namespace KeyedAssetStoreTests {

namespace fs = std::filesystem;
using Engine::AsyncOperationStatus;

// An exception_ptr can be read only by throwing it again. A null one gives "(none)", so an
// operation that failed without an exception still yields a text to compare.
std::string MessageOf(const std::exception_ptr& error) {
    if (!error) {
        return "(none)";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    }
}

class KeyedAssetStoreTest : public ::testing::Test {
protected:
    // Logo and Icon share one file under two types, NotAnImage is a texture entry that points at a
    // text file, and Broken has a number for its name. The store is made last, once the catalogue
    // and its files are on disk.
    void SetUp() override {
        content = engine.DataPath() / "content";
        Write("catalog.json", R"({"assets": [
            {"key": "Plane", "type": "prefab", "path": "prefabs/Plane.json", "labels": ["planes"]},
            {"key": "Jet", "type": "prefab", "path": "prefabs/Jet.json", "labels": ["planes"]},
            {"key": "Broken", "type": "prefab", "path": "prefabs/Broken.json"},
            {"key": "Credits", "type": "text", "path": "text/credits.txt"},
            {"key": "Bots", "type": "config", "path": "config/Bots.json"},
            {"key": "Logo", "type": "texture", "path": "images/logo.png"},
            {"key": "Icon", "type": "sprite", "path": "images/logo.png"},
            {"key": "NotAnImage", "type": "texture", "path": "text/credits.txt"}
        ]})");
        Write("prefabs/Plane.json", R"({"name": "Plane"})");
        Write("prefabs/Jet.json", R"({"name": "Jet"})");
        Write("prefabs/Broken.json", R"({"name": 5})");
        Write("text/credits.txt", "Made by the team");
        Write("config/Bots.json", R"({"count": 4})");
        const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x03\0\0\0\x02\x08\x06\0\0\0";
        // The data contains zero bytes, so the length is passed explicitly; a string built from
        // the pointer alone would end at the first one. The -1 drops the terminator that the
        // literal adds.
        Write("images/logo.png", std::string(png, sizeof(png) - 1));
        Engine::ContentScenes::Install(content.string());
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Level"));
        store = std::make_unique<Engine::KeyedAssetStore>(content.string());
    }

    // Binary mode keeps the image bytes as given, with no line-end conversion on any platform.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((content / relative).parent_path());
        std::ofstream(content / relative, std::ios::binary) << text;
    }

    Testing::TestEngine engine;
    fs::path content;
    // Declared after engine, so it is destroyed first, while the engine still exists.
    std::unique_ptr<Engine::KeyedAssetStore> store;
};

// With 3 frames set, progress goes from 0 to 1/3 after one frame and to 1 after two more. The
// result stays null until the end, and the completion handler runs exactly once.
TEST_F(KeyedAssetStoreTest, ALoadEndsAfterItsFramesWithProgressOnTheWay) {
    store->SetLoadFrames(3);
    auto handle = store->LoadAssetAsync<Engine::SceneObject>("Plane");
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::InProgress);
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 0.0f);
    int completions = 0;
    handle.AddCompletedHandler([&](const Engine::AsyncOperationHandle&) { ++completions; });

    engine.RunFrames(1);
    EXPECT_NEAR(handle.PercentComplete(), 1.0f / 3.0f, 1e-6);
    EXPECT_EQ(handle.Result(), nullptr);
    engine.RunFrames(2);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f);
    EXPECT_EQ(completions, 1);
    ASSERT_NE(handle.ResultAs<Engine::SceneObject>(), nullptr);
    EXPECT_EQ(handle.Result()->name(), "Plane");
    EXPECT_EQ(store->PendingOperationCount(), 0u);
}

TEST_F(KeyedAssetStoreTest, EachKindLoadsAsItsAssetObject) {
    // Loads without a type argument take their kind from the catalogue entry.
    auto text = store->LoadAssetAsync("Credits");
    auto config = store->LoadAssetAsync("Bots");
    auto texture = store->LoadAssetAsync("Logo");
    auto sprite = store->LoadAssetAsync("Icon");
    engine.RunFrames(1);
    ASSERT_NE(text.ResultAs<Engine::TextAsset>(), nullptr);
    EXPECT_EQ(text.ResultAs<Engine::TextAsset>()->text(), "Made by the team");
    // The asset is named after its file, credits.txt, and not after its key "Credits".
    EXPECT_EQ(text.Result()->name(), "credits");
    ASSERT_NE(config.ResultAs<Engine::ConfigAsset>(), nullptr);
    EXPECT_EQ(config.ResultAs<Engine::ConfigAsset>()->document()["count"], 4);
    ASSERT_NE(texture.ResultAs<Engine::TextureAsset>(), nullptr);
    EXPECT_EQ(texture.ResultAs<Engine::TextureAsset>()->width(), 3);
    ASSERT_NE(sprite.ResultAs<Engine::SpriteAsset>(), nullptr);
    EXPECT_EQ(sprite.ResultAs<Engine::SpriteAsset>()->height(), 2);
}

// Failures arrive through the handle, never as an exception from the load call. Even an unknown
// key is in progress until a frame has run, so callers can treat all failures in one way.
TEST_F(KeyedAssetStoreTest, FailedLoadsNameWhatWentWrong) {
    store->SetFailing("Jet", true);
    struct Case {
        Engine::AsyncOperationHandle handle;
        std::string message;
    };
    // Some entries hold only a part of the message, which is why the check below searches for the
    // text instead of comparing it whole.
    std::vector<Case> cases = {
        {store->LoadAssetAsync("Plane_99"), "KeyedAssetStore: unknown asset key 'Plane_99'"},
        {store->LoadAssetAsync<Engine::TextAsset>("Plane"),
         "KeyedAssetStore: the asset 'Plane' is a prefab, not Engine.TextAsset"},
        {store->LoadAssetAsync("Jet"), "KeyedAssetStore: loading 'Jet' failed"},
        {store->LoadAssetAsync("Broken"), "Broken.json"},
        {store->LoadAssetAsync("NotAnImage"), "expected a PNG image"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.handle.Status(), AsyncOperationStatus::InProgress) << c.message;
    }
    engine.RunFrames(1);
    for (auto& c : cases) {
        EXPECT_EQ(c.handle.Status(), AsyncOperationStatus::Failed) << c.message;
        EXPECT_EQ(c.handle.Result(), nullptr);
        EXPECT_NE(MessageOf(c.handle.OperationException()).find(c.message), std::string::npos)
            << MessageOf(c.handle.OperationException());
    }
    // The load of Plane as the wrong type must not leave a count behind, or the asset could never
    // reach zero.
    EXPECT_EQ(store->HandleCount("Plane"), 0);

    // A failure is not remembered: the key loads once it no longer fails.
    store->SetFailing("Jet", false);
    auto again = store->LoadAssetAsync("Jet");
    engine.RunFrames(1);
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(KeyedAssetStoreTest, HandlesShareOneAssetUntilTheLastIsReleased) {
    auto first = store->LoadAssetAsync("Plane");
    auto second = store->LoadAssetAsync("Plane");
    engine.RunFrames(1);
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(store->HandleCount("Plane"), 2);
    // Counts the requests, not the objects made: two loads were started although both handles give
    // the same asset.
    EXPECT_EQ(store->StartedLoadCount("Plane"), 2);
    // Kept aside because the handles become invalid on release, while the asset's state still has
    // to be checked. The count goes 2, 1, 0, and only the last step destroys it.
    auto asset = first.Result();

    store->Release(first);
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(asset->IsDestroyed());
    store->Release(second);
    EXPECT_TRUE(asset->IsDestroyed());
    EXPECT_EQ(store->HandleCount("Plane"), 0);

    // Releasing a handle again logs an error and does not throw.
    store->Release(second);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "invalid operation handle"));
}

TEST_F(KeyedAssetStoreTest, ReleasingALoadInProgressAbandonsIt) {
    store->SetLoadFrames(5);
    auto handle = store->LoadAssetAsync("Plane");
    store->Release(handle);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    // Six frames go past the five the load needed, so an abandoned load that still finished would
    // show up in the counts.
    engine.RunFrames(6);
    EXPECT_EQ(store->HandleCount("Plane"), 0);
    EXPECT_EQ(store->PendingOperationCount(), 0u);
}

TEST_F(KeyedAssetStoreTest, WaitForCompletionEndsTheLoadInTheSameFrame) {
    // This overload sets the frames for one key. Ten frames would be needed, but none is run here,
    // so success can come only from the wait itself.
    store->SetLoadFrames("Credits", 10);
    auto handle = store->LoadAssetAsync("Credits");
    handle.WaitForCompletion();
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_NE(handle.ResultAs<Engine::TextAsset>(), nullptr);
}

TEST_F(KeyedAssetStoreTest, LocationsAndDownloadSizesOfKeysAndLabels) {
    // One call takes either a key or a label: "Plane" gives one location, and "planes" gives both
    // in catalogue order. An unknown name gives an empty list here, whereas asking for its
    // download size throws.
    EXPECT_EQ(store->LoadResourceLocations("Plane").size(), 1u);
    auto planes = store->LoadResourceLocations("planes");
    ASSERT_EQ(planes.size(), 2u);
    EXPECT_EQ(planes[1].key, "Jet");
    EXPECT_TRUE(store->LoadResourceLocations("nothing").empty());

    EXPECT_EQ(store->GetDownloadSize("planes"), 0);
    store->SetDownloadSize("Plane", 100);
    store->SetDownloadSize("Jet", 50);
    // A label's size is the sum of what its keys still have to download: 100 + 50 = 150. Loading
    // Jet takes off its 50 and leaves 100, and downloading the label takes off the rest.
    EXPECT_EQ(store->GetDownloadSize("planes"), 150);
    EXPECT_EQ(store->GetDownloadSize("Jet"), 50);
    EXPECT_THROW(store->GetDownloadSize("nothing"), Engine::AssetException);

    // A load brings its key; a dependency download brings the whole label.
    auto load = store->LoadAssetAsync("Jet");
    engine.RunFrames(1);
    EXPECT_EQ(store->GetDownloadSize("planes"), 100);
    auto download = store->DownloadDependenciesAsync("planes");
    engine.RunFrames(1);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(store->GetDownloadSize("planes"), 0);
    EXPECT_EQ(store->HandleCount("Plane"), 0);  // downloads hold no count
}

TEST_F(KeyedAssetStoreTest, FailingAndUnknownDownloadsFailWithoutDownloading) {
    store->SetDownloadSize("Plane", 100);
    // The label is marked here, not a key, so Jet's failure at the end can come only from its
    // label.
    store->SetFailing("planes", true);
    auto failing = store->DownloadDependenciesAsync("planes");
    auto unknown = store->DownloadDependenciesAsync("nothing");
    engine.RunFrames(1);
    EXPECT_EQ(failing.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
    // The failed download must leave the whole 100 still to fetch, or a retry would look as if it
    // had nothing to do.
    EXPECT_EQ(store->GetDownloadSize("planes"), 100);
    // A label that fails fails the loads of its keys too.
    auto load = store->LoadAssetAsync("Jet");
    engine.RunFrames(1);
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed);
}

}  // namespace KeyedAssetStoreTests
