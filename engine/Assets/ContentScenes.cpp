/*
 * Turns scene names into file paths and installs the builder that SceneManager calls to load them.
 * Install sets the shared folder and the component cloner, then registers a builder that checks
 * the path before loading.
 */
#include "engine/Assets/ContentScenes.h"

#include <filesystem>

#include "engine/Assets/ContentFolder.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Serialization/FieldCloner.h"
#include "engine/Serialization/SceneFile.h"
#include "engine/Serialization/SerializationException.h"
#include "engine/Storage/File.h"

namespace Engine {

std::string ContentScenes::ScenePath(const std::string& contentFolder, const std::string& sceneName) {
    std::filesystem::path name(sceneName);
    bool safe = !sceneName.empty() && !name.is_absolute();
    for (const auto& part : name) {
        // Whole path parts are compared, so "a..b" passes while "a/../b" is refused.
        safe = safe && part != "..";
    }
    auto folder = std::filesystem::path(contentFolder) / kScenesFolder;
    if (!safe) {
        throw SerializationException(folder.string(), "", "invalid scene name '" + sceneName + "'");
    }
    // The suffix is appended to the text, so "v1.2" becomes v1.2.json and keeps its dot.
    return (folder / (sceneName + ".json")).string();
}

void ContentScenes::Install(const std::string& contentFolder) {
    ContentFolder::Set(contentFolder);
    FieldCloner::Install();
    // The folder is captured by value, so a later ContentFolder::Set does not redirect this
    // builder.
    SceneManager::SetSceneBuilder([contentFolder](Scene&, const std::string& name) {
        auto path = ScenePath(contentFolder, name);
        if (!File::Exists(path)) {
            throw SerializationException(path, "", "no scene named '" + name + "' (the file does not exist)");
        }
        SceneFile::LoadScene(path);
    });
}

}  // namespace Engine
