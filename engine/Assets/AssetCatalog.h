#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Assets/AssetEntry.h"
#include "engine/Serialization/Json.h"

namespace Engine {

// The keyed asset store's catalogue, content/catalog.json:
// {"assets": [{"key": "Explosion_002_Prefab", "type": "prefab", "path": "prefabs/Explosion_002.json",
//              "labels": ["effects"]}, ...]}
// Keys are unique; paths are relative to the content folder and stay inside it.
class AssetCatalog {
public:
    static constexpr const char* kFileName = "catalog.json";

    AssetCatalog() = default;

    // Reads <contentFolder>/catalog.json. Throws SerializationException naming the file, the
    // JSON path and what was expected.
    static AssetCatalog Load(const std::string& contentFolder);
    // `file` names the document in messages.
    static AssetCatalog Parse(const Json& document, const std::string& file, std::string contentFolder);

    // The entry of a key, or null.
    const AssetEntry* Find(const std::string& key) const;
    // Entries carrying the label, in catalogue order.
    std::vector<const AssetEntry*> WithLabel(const std::string& label) const;
    const std::vector<AssetEntry>& entries() const { return _entries; }
    // The entry's file as a path under the content folder.
    std::string FullPath(const AssetEntry& entry) const;
    const std::string& contentFolder() const { return _contentFolder; }

private:
    std::string _contentFolder;
    std::vector<AssetEntry> _entries;
    std::unordered_map<std::string, std::size_t> _byKey;
};

}  // namespace Engine
