/*
 * Builds the small content folder that the asset tests load from, and hands out stores that read
 * it. Constructing the content writes the catalog and the files it lists, installs the content
 * scenes and makes a new scene active, so it needs a running test engine and must come before a
 * store is used. Each MakeStore call creates a separate store over the same folder. MessageOf
 * turns a captured exception into text the tests can compare.
 */
#include "tests/framework/asset-service/AssetContent.h"

#include <fstream>

#include "engine/Assets/ContentScenes.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Serialization/ComponentRegistry.h"

// The prefab files refer to the component by the name "Marker", so the type has to be registered
// before they are loaded.
ZELVANE_REGISTER_COMPONENT(AssetTesting::Marker)

namespace AssetTesting {

namespace fs = std::filesystem;

AssetContent::AssetContent(Testing::TestEngine& engine) : _folder(engine.DataPath() / "content") {
    Write("catalog.json", R"({"assets": [
        {"key": "Plane_Prefab", "type": "prefab", "path": "prefabs/Plane.json", "labels": ["planes", "remote"]},
        {"key": "Rock_Prefab", "type": "prefab", "path": "prefabs/Rock.json", "labels": ["planes"]},
        {"key": "Broken_Prefab", "type": "prefab", "path": "prefabs/Broken.json"},
        {"key": "Credits", "type": "text", "path": "text/credits.txt"},
        {"key": "Bots", "type": "config", "path": "config/Bots.json"},
        {"key": "Logo", "type": "texture", "path": "images/logo.png", "labels": ["ui"]},
        {"key": "Icon", "type": "sprite", "path": "images/icon.png", "labels": ["ui"]}
    ]})");
    Write("prefabs/Plane.json",
          R"({"name": "Plane", "components": [{"type": "Marker", "fields": {"value": 7}}]})");
    Write("prefabs/Rock.json", R"({"name": "Rock"})");
    // This is well-formed JSON. What is broken is the string "x" given for the marker's integer
    // value.
    Write("prefabs/Broken.json",
          R"({"name": "Broken", "components": [{"type": "Marker", "fields": {"value": "x"}}]})");
    Write("text/credits.txt", "Made by the team");
    Write("config/Bots.json", R"({"count": 4})");
    // A PNG signature and IHDR header (3 x 2 pixels); the store reads no further.
    const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x03\0\0\0\x02\x08\x06\0\0\0";
    // The length is passed explicitly because the header contains zero bytes; from the pointer
    // alone the string would end after the 8-byte signature. The 1 taken off is the literal's own
    // terminator.
    std::string png(header, sizeof(header) - 1);
    Write("images/logo.png", png);
    Write("images/icon.png", png);
    Engine::ContentScenes::Install(_folder.string());
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Level"));
}

std::shared_ptr<Engine::KeyedAssetStore> AssetContent::MakeStore() const {
    return std::make_shared<Engine::KeyedAssetStore>(_folder.string());
}

void AssetContent::Write(const std::string& relative, const std::string& text) const {
    fs::create_directories((_folder / relative).parent_path());
    // Binary mode keeps line-end translation from altering the image bytes. An existing file of
    // that name is replaced.
    std::ofstream(_folder / relative, std::ios::binary) << text;
}

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) {
        return "(none)";
    }
    try {
        // Rethrowing is how the text is reached from an exception pointer. Something not derived
        // from std::exception is not caught here and goes on to the caller.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    }
}

}  // namespace AssetTesting
