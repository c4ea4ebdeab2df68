/*
 * Writes small text and prefab files under a test engine's data path, installs that folder as
 * content, and loads them back through Resources. The engine comes first because it supplies the
 * path, and the files exist before the install. One prefab is then followed from its first load,
 * through a repeated one, to its destruction.
 */
#include "engine/Assets/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Assets/ContentScenes.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/SerializationException.h"
#include "tests/support/TestEngine.h"

namespace ResourcesTests {

namespace fs = std::filesystem;

TEST(ResourcesTest, LoadsTextsAndPrefabsByNameAndNothingForMissingNames) {
    Testing::TestEngine engine;
    const fs::path content = engine.DataPath() / "content";
    fs::create_directories(content / "resources" / "ui");
    std::ofstream(content / "resources" / "app_version.txt") << "1.2.3";
    std::ofstream(content / "resources" / "ui" / "DefaultReleaseLoadingScreen.json")
        << R"({"name": "Loading"})";
    // Valid JSON with a number where the name belongs: a present but malformed prefab throws,
    // while an absent one yields null.
    std::ofstream(content / "resources" / "Broken.json") << R"({"name": 3})";
    Engine::ContentScenes::Install(content.string());

    EXPECT_EQ(Engine::Resources::LoadText("app_version"), "1.2.3");
    auto screen = Engine::Resources::LoadPrefab("ui/DefaultReleaseLoadingScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), "Loading");
    EXPECT_FALSE(screen->activeInHierarchy());
    // A second load returns the same object, not a fresh copy.
    EXPECT_EQ(Engine::Resources::LoadPrefab("ui/DefaultReleaseLoadingScreen"), screen);

    EXPECT_EQ(Engine::Resources::LoadPrefab("DefaultDebugLoadingScreen"), nullptr);
    EXPECT_EQ(Engine::Resources::LoadText("missing"), std::nullopt);
    EXPECT_THROW(Engine::Resources::LoadPrefab("Broken"), Engine::SerializationException);

    // The local pointer does not count as a use, so the loaded prefab is destroyed here.
    Engine::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(screen->IsDestroyed());
}

}  // namespace ResourcesTests
