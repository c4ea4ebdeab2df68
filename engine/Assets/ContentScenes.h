#pragma once

#include <string>

namespace Engine {

// Connects the engine to a content folder: SceneManager builds a scene named N from
// <content>/scenes/N.json, Instantiate clones components through the ComponentRegistry
// and their Visit fields, and ContentFolder::Current() becomes the folder. Called by the
// program at start-up and by tests; installing again replaces the earlier folder.
class ContentScenes {
public:
    ContentScenes() = delete;

    static constexpr const char* kScenesFolder = "scenes";

    static void Install(const std::string& contentFolder);
    // The scene file for a name; throws SerializationException for a name that is empty
    // or would leave the scenes folder.
    static std::string ScenePath(const std::string& contentFolder, const std::string& sceneName);
};

}  // namespace Engine
