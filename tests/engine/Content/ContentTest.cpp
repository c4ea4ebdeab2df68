/*
 * Loads a content folder through the engine's own loaders and turns what goes wrong into lines of
 * text that a test can check. CheckContent sends each load through one wrapper that clears the
 * console, catches exceptions and gathers the console lines that are not plain logs. A second pass
 * reads the scene, prefab and resource documents as raw JSON and looks their asset keys up in the
 * catalogue. The order counts: the scene folder is installed and the configuration tables are
 * loaded before any scene. One test expects no problems from the real content; another plants
 * faults in a copy and expects their exact messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/ContentScenes.h"
#include "engine/Assets/ProjectSettings.h"
#include "engine/Assets/Resources.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Serialization/SceneFile.h"
#include "game/Scripts/Config/ConfigSchemas.h"
#include "tests/support/TestEngine.h"

namespace ContentTests {

namespace fs = std::filesystem;
using Engine::Json;

// Every asset key that a document mentions as {"asset": "key"}, with its JSON path.
void CollectAssetKeys(const Json& node, const std::string& path,
                      std::vector<std::pair<std::string, std::string>>& keys) {
    if (node.is_object()) {
        // An object is a reference when "asset" is its sole member and holds a string. With a
        // second member beside it, the object is walked like any other and its "asset" text is not
        // collected.
        if (node.size() == 1 && node.contains("asset") && node["asset"].is_string()) {
            keys.emplace_back(node["asset"].get<std::string>(), path);
            return;
        }
        for (const auto& [key, value] : node.items()) {
            // The root path is empty, so a top-level member gets no leading dot: "children", then
            // "children[0]", then "children[0].icon".
            CollectAssetKeys(value, path.empty() ? key : path + "." + key, keys);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            CollectAssetKeys(node[i], path + "[" + std::to_string(i) + "]", keys);
        }
    }
}

std::vector<fs::path> JsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // A folder that does not exist gives an empty list, where the iterator would throw. Content
    // without a prefabs or resources folder is therefore accepted.
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no specified order; sorting keeps the load order and the list of
    // problems the same on each machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Loads every file of a content folder the way the game does; returns each problem found
// (errors thrown, and warnings or errors logged while loading).
std::vector<std::string> CheckContent(const fs::path& content, Testing::TestEngine& engine) {
    std::vector<std::string> problems;
    // Clearing the console first ties each logged line to the load that wrote it. One load can add
    // several problems, since lines logged before an exception are gathered as well, and the
    // checks go on after a failure.
    auto attempt = [&](const std::string& what, auto&& load) {
        engine.Console().Clear();
        try {
            load();
        } catch (const std::exception& error) {
            problems.push_back(what + ": " + error.what());
        }
        for (const auto& line : engine.Console().Lines()) {
            if (line.type != Engine::LogType::Log) {
                problems.push_back(what + ": " + line.message);
            }
        }
    };
    // Scenes are loaded further down by bare name, so the folder they come from has to be
    // installed before that.
    Engine::ContentScenes::Install(content.string());
    attempt("project", [&] { Engine::ProjectSettings::Load(content.string()); });
    // Level scenes compose their level when they load: the program loads the tables first.
    attempt("configuration tables", [&] {
        // A refusal comes back as false and not as an exception, so it has to be turned into a
        // problem by hand.
        if (!ConfigTables::ConfigSchemas::LoadDatabase((content / "config/database.json").string())) {
            problems.push_back("the configuration tables were refused");
        }
    });

    // Declared outside the lambda because the store and the later passes use it. If Load throws,
    // the default-constructed catalogue stays in place and the checks continue with it.
    Engine::AssetCatalog catalog;
    attempt("catalogue", [&] { catalog = Engine::AssetCatalog::Load(content.string()); });
    Engine::AssetStore store(catalog);
    for (const auto& entry : catalog.entries()) {
        attempt("asset " + entry.key, [&] {
            // For sprites and textures this is the whole check. Throwing, and not pushing a
            // problem, lets the wrapper put the asset key in front of the message.
            if (!fs::is_regular_file(catalog.FullPath(entry))) {
                throw std::runtime_error("missing file " + catalog.FullPath(entry));
            }
            switch (entry.type) {
                case Engine::AssetType::Prefab:
                    store.LoadPrefab(entry.key);
                    break;
                case Engine::AssetType::Text:
                    store.LoadText(entry.key);
                    break;
                case Engine::AssetType::Config:
                    store.LoadConfigJson(entry.key);
                    break;
                case Engine::AssetType::Sprite:
                case Engine::AssetType::Texture:
                    break;  // present is enough until images are decoded
            }
        });
    }

    for (const auto& file : JsonFilesUnder(content / "scenes")) {
        const auto name = file.stem().string();
        attempt("scene " + name, [&] { Engine::SceneManager::LoadScene(name); });
    }
    for (const auto& file : JsonFilesUnder(content / "resources")) {
        // A resource name keeps its subfolder and loses just the extension, so two files with the
        // same stem in different folders stay apart.
        const auto name = fs::relative(file, content / "resources").replace_extension().string();
        attempt("resource " + name, [&] { Engine::Resources::LoadPrefab(name); });
    }

    // Keys are checked on the raw documents because that is where the JSON path of a wrong key is
    // known. Prefab files are included whether or not the catalogue lists them.
    std::vector<fs::path> documents = JsonFilesUnder(content / "scenes");
    for (const char* folder : {"prefabs", "resources"}) {
        for (auto& file : JsonFilesUnder(content / folder)) {
            documents.push_back(file);
        }
    }
    for (const auto& file : documents) {
        attempt(file.string(), [&] {
            std::vector<std::pair<std::string, std::string>> keys;
            CollectAssetKeys(Engine::SceneFile::Read(file.string()), "", keys);
            for (const auto& [key, path] : keys) {
                if (catalog.Find(key) == nullptr) {
                    // Pushed directly and not thrown, so that one document can report several
                    // unknown keys.
                    problems.push_back(file.string() + ": " + path + ": no asset has the key '" + key + "'");
                }
            }
        });
    }
    return problems;
}

TEST(ContentTest, EveryContentFileLoadsWithoutProblems) {
    Testing::TestEngine engine;
    const fs::path content = Engine::ContentFolder::Locate();
    // Stops at once when the folder is not the expected one; missing subfolders alone would pass
    // through the checker as empty lists.
    ASSERT_TRUE(fs::is_regular_file(content / "scenes" / "Bootstrap.json")) << content;
    const auto problems = CheckContent(content, engine);
    for (const auto& problem : problems) {
        ADD_FAILURE() << problem;
    }
}

TEST(ContentTest, ProjectSettingsHoldTheLayersTheGameUses) {
    const auto settings = Engine::ProjectSettings::Load(Engine::ContentFolder::Locate());
    EXPECT_EQ(settings.LayerIndex("MovementBodies"), 6);
    EXPECT_EQ(settings.LayerIndex("PlaneTriggers"), 7);
    EXPECT_EQ(settings.LayerIndex("Obstacles"), 8);
    // The numbers are the indices confirmed above: MovementBodies collide with each other but with
    // neither PlaneTriggers nor Obstacles, while Obstacles collide with PlaneTriggers.
    EXPECT_TRUE(settings.Collides(6, 6));
    EXPECT_TRUE(settings.Collides(8, 7));
    EXPECT_FALSE(settings.Collides(6, 7));
    EXPECT_FALSE(settings.Collides(6, 8));
    EXPECT_FLOAT_EQ(settings.fixedDeltaTime, 0.02f);
    EXPECT_GE(settings.maxLevel, 1);
}

TEST(ContentTest, TheAppVersionResourceExists) {
    // LoadText receives a bare name, so the content folder is set first. A name that climbs out
    // with ".." must give no value, just like an unknown name.
    Engine::ContentFolder::Set(Engine::ContentFolder::Locate());
    auto version = Engine::Resources::LoadText("app_version");
    ASSERT_TRUE(version.has_value());
    EXPECT_FALSE(version->empty());
    EXPECT_FALSE(Engine::Resources::LoadText("no_such_resource").has_value());
    EXPECT_FALSE(Engine::Resources::LoadText("../catalog").has_value());
}

// A copy of the content with one broken file shows the checker names the file and field.
TEST(ContentTest, BrokenContentIsReportedWithFileAndField) {
    Testing::TestEngine engine;
    const fs::path content = engine.DataPath() / "content";
    // The faults go into a copy under the test engine's data path, which leaves the real content
    // untouched.
    fs::copy(Engine::ContentFolder::Locate(), content, fs::copy_options::recursive);
    {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the checker reads them. The first two documents break the scene format;
        // Screen.json has an asset key that the catalogue lacks, which the second pass finds.
        std::ofstream(content / "scenes" / "Broken.json")
            << R"({"objects": [{"name": "A", "layer": "six", "components": [{"type": "X"}]}]})";
        std::ofstream(content / "scenes" / "Stale.json") << R"({"objects": [{"name": "A", "tranform": {}}]})";
        std::ofstream(content / "resources" / "Screen.json")
            << R"({"name": "Screen", "children": [{"name": "Logo", "components": [], "icon": {"asset": "Nope"}}]})";
    }
    const auto problems = CheckContent(content, engine);
    // Searches for a part of the message, because the full text starts with a path that differs
    // between machines.
    auto reported = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(reported("Broken.json: objects[0].layer: expected a layer number 0..31"));
    EXPECT_TRUE(reported("Stale.json: objects[0].tranform: unknown member"));
    EXPECT_TRUE(reported("Screen.json: children[0].icon: no asset has the key 'Nope'"));
}

}  // namespace ContentTests
