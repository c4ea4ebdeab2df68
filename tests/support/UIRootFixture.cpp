/*
 * Reads the Bootstrap scene file afresh on each call, builds the first object named UIRoot,
 * activates it and finds its canvas holder. A missing object or component throws, so a test stops
 * with a message instead of using a null.
 */
#include "tests/support/UIRootFixture.h"

#include <stdexcept>
#include <string>

#include "engine/Serialization/SceneFile.h"

namespace Testing {

std::shared_ptr<Engine::SceneObject> BuildUIRoot() {
    const std::string file = std::string(ZELVANE_SOURCE_DIR) + "/content/scenes/Bootstrap.json";
    const auto document = Engine::SceneFile::Read(file);
    for (const auto& object : document.at("objects")) {
        if (object.value("name", "") == "UIRoot") {
            auto root = Engine::SceneFile::BuildPrefab(object, file);
            root->SetActive(true);
            return root;
        }
    }
    throw std::runtime_error("Bootstrap.json has no UIRoot");
}

KalvoraGames::UISystem::UICanvasHolder& CanvasHolderOf(Engine::SceneObject& root) {
    auto* holder = root.GetComponent<KalvoraGames::UISystem::UICanvasHolder>();
    if (holder == nullptr) {
        throw std::runtime_error("UIRoot has no UICanvasHolder");
    }
    return *holder;
}

}  // namespace Testing
