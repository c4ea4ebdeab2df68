/*
 * A content folder is written to disk for each test and read back through an AssetStore. The tests
 * follow a prefab from its file to a sleeping template, to a clone that is awake in the active
 * scene, and on to release and rebuilding. Others read texts, configs and labels, and check which
 * exception and message each kind of failure gives. Each test makes its own store after SetUp, so
 * it can still change the files before the catalogue is read.
 */
#include "engine/Assets/AssetStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets/AssetException.h"
#include "engine/Assets/ContentScenes.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/SerializationException.h"
#include "tests/support/TestEngine.h"

namespace AssetStoreTests {

// Only start goes through Visit, so a prefab file can set it; awakeCount is left out and changes
// only when Awake runs. That makes it a witness of whether an object has woken.
class Counter : public Engine::Component {
public:
    int start = 0;
    int awakeCount = 0;
    void Visit(Engine::FieldVisitor& v) override { v("start", start); }
    void Awake() override { ++awakeCount; }
};

// A plain struct, not a component. Its initial values stand for members the file does not give:
// the test file sets only reaction, so bots stays 3.
struct BotsConfig {
    float reaction = 0.5f;
    int bots = 3;
    void Visit(Engine::FieldVisitor& v) {
        v("reaction", reaction);
        v("bots", bots);
    }
};

}  // namespace AssetStoreTests

// Placed outside the namespace with the qualified name. The prefab files below refer to the type
// simply as "Counter".
ZELVANE_REGISTER_COMPONENT(AssetStoreTests::Counter)

namespace AssetStoreTests {

namespace fs = std::filesystem;

class AssetStoreTest : public ::testing::Test {
protected:
    // Missing_Prefab is listed but its file is never written, and Broken_Prefab has a string where
    // start needs an integer; the catalogue itself is still valid, so both fail only when loaded.
    // "Level" is made the active scene because clones are expected to land there.
    void SetUp() override {
        content = engine.DataPath() / "content";
        Write("catalog.json", R"({"assets": [
            {"key": "Counter_Prefab", "type": "prefab", "path": "prefabs/Counter.json", "labels": ["counters"]},
            {"key": "Broken_Prefab", "type": "prefab", "path": "prefabs/Broken.json"},
            {"key": "Missing_Prefab", "type": "prefab", "path": "prefabs/Missing.json"},
            {"key": "Credits", "type": "text", "path": "text/credits.txt", "labels": ["counters"]},
            {"key": "BotsConfig", "type": "config", "path": "config/assets/BotsConfig.json"}
        ]})");
        Write("prefabs/Counter.json",
              R"({"name": "Counter", "components": [{"type": "Counter", "fields": {"start": 5}}]})");
        Write("prefabs/Broken.json",
              R"({"name": "Broken", "components": [{"type": "Counter", "fields": {"start": "five"}}]})");
        Write("text/credits.txt", "Made by the team\n");
        Write("config/assets/BotsConfig.json", R"({"reaction": 0.25})");
        Engine::ContentScenes::Install(content.string());
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Level"));
    }

    // Makes the parent folders first, since opening a stream does not create them. The temporary
    // stream closes at the end of the statement, so the file is complete before the next line
    // reads it. An existing file is replaced.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((content / relative).parent_path());
        std::ofstream(content / relative) << text;
    }

    Testing::TestEngine engine;
    fs::path content;
};

TEST_F(AssetStoreTest, PrefabTemplatesStayAsleepAndOutOfTheScene) {
    Engine::AssetStore store(content.string());
    auto prefab = store.LoadPrefab("Counter_Prefab");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(store.LoadPrefab("Counter_Prefab"), prefab);  // loaded once
    // The template's own flag is on while it is inactive in the hierarchy, which keeps Awake from
    // running yet lets a clone become active without any further step.
    EXPECT_TRUE(prefab->activeSelf());
    EXPECT_FALSE(prefab->activeInHierarchy());
    EXPECT_EQ(prefab->GetComponent<Counter>()->awakeCount, 0);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Level")->rootCount(), 0);

    auto clone = Engine::Instantiate(*prefab);
    EXPECT_EQ(clone->scene()->name(), "Level");
    EXPECT_TRUE(clone->activeInHierarchy());
    EXPECT_EQ(clone->GetComponent<Counter>()->start, 5);
    EXPECT_EQ(clone->GetComponent<Counter>()->awakeCount, 1);

    // A single-mode load keeps the templates.
    Engine::SceneManager::CreateScene("Next");
    Engine::SceneManager::LoadSceneAsync("Level2").reset();
    EXPECT_EQ(store.LoadPrefab("Counter_Prefab"), prefab);

    // Release destroys the template itself, so the next load has to build another object.
    store.Release("Counter_Prefab");
    EXPECT_TRUE(prefab->IsDestroyed());
    EXPECT_NE(store.LoadPrefab("Counter_Prefab"), prefab);
}

// A template built again after a release comes from the document read before, unless the
// file changed since: then from the file as it is now.
TEST_F(AssetStoreTest, ATemplateBuiltAgainIsTheFileAsItIsNow) {
    Engine::AssetStore store(content.string());
    // Changing the template to 9 must not reach the remembered document: the rebuilt one reads 5
    // again.
    store.LoadPrefab("Counter_Prefab")->GetComponent<Counter>()->start = 9;  // the template itself
    store.Release("Counter_Prefab");
    auto again = store.LoadPrefab("Counter_Prefab");
    EXPECT_EQ(again->GetComponent<Counter>()->start, 5);
    EXPECT_EQ(Engine::Instantiate(*again)->GetComponent<Counter>()->start, 5);

    store.Release("Counter_Prefab");
    Write("prefabs/Counter.json",
          R"({"name": "Counter", "components": [{"type": "Counter", "fields": {"start": 12}}]})");
    EXPECT_EQ(store.LoadPrefab("Counter_Prefab")->GetComponent<Counter>()->start, 12);

    store.Release("Counter_Prefab");
    // Once the file is gone, the document read earlier must not stand in for it.
    fs::remove(content / "prefabs/Counter.json");
    EXPECT_THROW(store.LoadPrefab("Counter_Prefab"), Engine::SerializationException);
}

TEST_F(AssetStoreTest, TextsConfigsAndLabels) {
    Engine::AssetStore store(content.string());
    EXPECT_EQ(store.LoadText("Credits"), "Made by the team\n");
    auto config = store.LoadConfig<BotsConfig>("BotsConfig");
    EXPECT_FLOAT_EQ(config.reaction, 0.25f);
    EXPECT_EQ(config.bots, 3);  // default kept
    // A label may span asset types, here a prefab and a text, and the keys come in catalogue
    // order. An unknown label gives an empty list, not an error.
    EXPECT_EQ(store.KeysWithLabel("counters"), (std::vector<std::string>{"Counter_Prefab", "Credits"}));
    EXPECT_TRUE(store.KeysWithLabel("none").empty());
    EXPECT_TRUE(store.Contains("Credits"));
    // Keys are case-sensitive.
    EXPECT_FALSE(store.Contains("credits"));
}

TEST_F(AssetStoreTest, UnknownKeysWrongTypesAndBrokenFilesAreClearErrors) {
    Engine::AssetStore store(content.string());
    // Turns a call into its error text. A call that does not throw gives "(no error)", so the
    // comparison fails with a readable value.
    auto message = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "(no error)";
    };
    EXPECT_EQ(message([&] { store.LoadPrefab("Plane_99"); }), "AssetStore: unknown asset key 'Plane_99'");
    EXPECT_EQ(message([&] { store.LoadText("Counter_Prefab"); }),
              "AssetStore: the asset 'Counter_Prefab' is a prefab, not a text");
    // The message starts with the file's full path and then the path to the field, so both can be
    // found from the text alone.
    EXPECT_EQ(message([&] { store.LoadPrefab("Broken_Prefab"); }),
              (content / "prefabs/Broken.json").string() +
                  ": components[0].fields.start: expected an integer, found the string \"five\"");
    EXPECT_NE(message([&] { store.LoadPrefab("Missing_Prefab"); }).find("Missing.json"), std::string::npos);
    // Asking for a key the catalogue lacks is an AssetException; a file whose content does not fit
    // is a SerializationException.
    EXPECT_THROW(store.LoadPrefab("Plane_99"), Engine::AssetException);
    EXPECT_THROW(store.LoadPrefab("Broken_Prefab"), Engine::SerializationException);
}

// Replaces the good catalogue with an entry that has no path. The constructor must throw, before
// any asset is asked for.
TEST_F(AssetStoreTest, ABrokenCatalogueFailsTheStore) {
    Write("catalog.json", R"({"assets": [{"key": "a", "type": "text"}]})");
    EXPECT_THROW(Engine::AssetStore{content.string()}, Engine::SerializationException);
}

}  // namespace AssetStoreTests
