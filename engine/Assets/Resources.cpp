/*
 * Finds text and prefab resources by name under the current content folder. Both loaders go
 * through PathOf and treat an empty path like a missing file. Text is read again on each call,
 * while prefab templates are kept in one shared map until they are destroyed or unloaded.
 */
#include "engine/Assets/Resources.h"

#include <filesystem>
#include <map>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/TemplateHolder.h"
#include "engine/Core/Ref.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/SceneFile.h"
#include "engine/Serialization/SerializationException.h"
#include "engine/Storage/File.h"
#include "engine/Storage/IOException.h"

namespace Engine {
namespace {

// The resource file for a name and extension; empty for a name that would leave resources/.
std::string PathOf(const std::string& name, const char* extension) {
    std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) {
        return {};
    }
    // Compares whole path parts, so "ui/../x" is refused but "a..b" is allowed.
    for (const auto& part : relative) {
        if (part == "..") {
            return {};
        }
    }
    return (std::filesystem::path(ContentFolder::Current()) / Resources::kFolder / (name + extension))
        .string();
}

// Keyed by full path, so a change of content folder loads afresh.
std::map<std::string, Ref<SceneObject>>& Templates() {
    static std::map<std::string, Ref<SceneObject>> templates;
    return templates;
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& name) {
    auto path = PathOf(name, ".txt");
    if (path.empty() || !File::Exists(path)) {
        return std::nullopt;
    }
    try {
        return File::ReadAllText(path);
    } catch (const IOException& error) {
        // Callers see one exception type for a broken resource; the empty field path means the
        // whole file is at fault.
        throw SerializationException(path, "", error.what());
    }
}

std::shared_ptr<SceneObject> Resources::LoadPrefab(const std::string& name) {
    auto path = PathOf(name, ".json");
    if (path.empty() || !File::Exists(path)) {
        return nullptr;
    }
    auto& templates = Templates();
    if (auto it = templates.find(path); it != templates.end()) {
        // An entry can outlive its template. When Lock gives nothing, the prefab is built again
        // and the entry replaced.
        if (auto loaded = it->second.Lock()) {
            return loaded;
        }
    }
    auto prefab = SceneFile::LoadPrefab(path, &TemplateHolder::Get());
    templates[path] = Ref<SceneObject>(prefab);
    return prefab;
}

void Resources::UnloadUnusedAssets() {
    for (auto& [path, prefab] : Templates()) {
        if (prefab) {
            // Destroys each template still alive, in use or not; the entries are cleared only
            // after the loop.
            DestroyImmediate(prefab);
        }
    }
    Templates().clear();
}

}  // namespace Engine
