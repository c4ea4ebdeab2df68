#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/Ref.h"
#include "engine/Serialization/Json.h"
#include "engine/Serialization/JsonReader.h"

namespace Engine {

class SceneObject;

// The keyed asset store over the catalogue (content/catalog.json). This is its synchronous
// core: every load completes before it returns. The asynchronous front (completion on a
// later frame, progress, download sizes, release by handle) is layered on these calls.
//
// Errors: an unknown key, or a key of another type than asked for, throws AssetException;
// a broken asset file throws SerializationException naming the file and the JSON path.
class AssetStore {
public:
    // Reads the catalogue of the content folder (throws SerializationException when broken).
    explicit AssetStore(std::string contentFolder);
    explicit AssetStore(AssetCatalog catalog);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    const AssetCatalog& catalog() const { return _catalog; }
    bool Contains(const std::string& key) const { return _catalog.Find(key) != nullptr; }
    // Throws AssetException for an unknown key.
    const AssetEntry& Entry(const std::string& key) const;
    // Keys of the entries with the label, in catalogue order.
    std::vector<std::string> KeysWithLabel(const std::string& label) const;

    // The template object of a prefab: built once, inactive, under the hidden template
    // holder (outside every scene's reach), for Instantiate to clone. Loading again returns
    // the same template until Release or a world reset destroyed it. Building a template
    // again (after a release, or in a new store) parses the file only when its text differs
    // from the text last parsed for that path in this process.
    std::shared_ptr<SceneObject> LoadPrefab(const std::string& key);
    // A text asset's content.
    std::string LoadText(const std::string& key);
    // A configuration asset's document.
    Json LoadConfigJson(const std::string& key);
    // A configuration asset: a T with defaults, overwritten by the authored fields (Visit).
    template <class T>
    T LoadConfig(const std::string& key) {
        T config{};
        const auto& entry = EntryOfType(key, AssetType::Config);
        auto document = LoadConfigJson(key);
        JsonReader(document, _catalog.FullPath(entry)).Read(config);
        return config;
    }
    // Drops a loaded prefab template (destroying it). Unknown or unloaded keys are ignored.
    void Release(const std::string& key);

private:
    const AssetEntry& EntryOfType(const std::string& key, AssetType type) const;

    AssetCatalog _catalog;
    std::unordered_map<std::string, Ref<SceneObject>> _templates;
};

}  // namespace Engine
