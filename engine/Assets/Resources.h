#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class SceneObject;

// Built-in resources by name, from the content folder's resources/ (ContentFolder::Current()):
// a text resource "app_version" is resources/app_version.txt, a prefab resource
// "DefaultReleaseLoadingScreen" is resources/DefaultReleaseLoadingScreen.json. Names may
// contain sub-folders ("ui/Spinner") but cannot leave resources/.
// A resource that does not exist loads as nothing; a broken one throws SerializationException.
class Resources {
public:
    Resources() = delete;

    static constexpr const char* kFolder = "resources";

    static std::optional<std::string> LoadText(const std::string& name);
    // The prefab's template (inactive, under the hidden template holder; built once until a
    // world reset), or null when there is no such resource.
    static std::shared_ptr<SceneObject> LoadPrefab(const std::string& name);
    // Drops every loaded prefab template.
    static void UnloadUnusedAssets();
};

}  // namespace Engine
