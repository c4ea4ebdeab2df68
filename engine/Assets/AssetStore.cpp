#include "engine/Assets/AssetStore.h"

#include "engine/Assets/AssetException.h"
#include "engine/Assets/TemplateHolder.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Serialization/SceneFile.h"
#include "engine/Serialization/SerializationException.h"
#include "engine/Storage/File.h"
#include "engine/Storage/IOException.h"

namespace Engine {
namespace {

// A prefab file's text and its parse, the last ones of that path in this process.
struct ParsedPrefab {
    std::string text;
    Json document;
};

// The prefab file's document. A file whose text is the one parsed before is not parsed again
// (a new store, or a load after a release, builds its templates anew: the race's effects in
// every boot of the race harness), and every template is built from what a fresh parse gives.
// Throws as SceneFile::Read does.
const Json& PrefabDocument(const std::string& path) {
    static std::unordered_map<std::string, ParsedPrefab> parsed;
    std::string text = JsonText::ReadText(path);
    ParsedPrefab& kept = parsed[path];
    if (kept.document.is_null() || kept.text != text) {
        kept.document = nullptr;
        kept.document = JsonText::Parse(text, path);
        kept.text = std::move(text);
    }
    return kept.document;
}

}  // namespace

AssetStore::AssetStore(std::string contentFolder) : _catalog(AssetCatalog::Load(contentFolder)) {}

AssetStore::AssetStore(AssetCatalog catalog) : _catalog(std::move(catalog)) {}

AssetStore::~AssetStore() {
    for (auto& [key, prefab] : _templates) {
        if (prefab) {
            DestroyImmediate(prefab);
        }
    }
}

const AssetEntry& AssetStore::Entry(const std::string& key) const {
    const AssetEntry* entry = _catalog.Find(key);
    if (entry == nullptr) {
        throw AssetException("AssetStore: unknown asset key '" + key + "'");
    }
    return *entry;
}

const AssetEntry& AssetStore::EntryOfType(const std::string& key, AssetType type) const {
    const AssetEntry& entry = Entry(key);
    if (entry.type != type) {
        throw AssetException("AssetStore: the asset '" + key + "' is a " + ToString(entry.type) + ", not a " +
                             ToString(type));
    }
    return entry;
}

std::vector<std::string> AssetStore::KeysWithLabel(const std::string& label) const {
    std::vector<std::string> keys;
    for (const AssetEntry* entry : _catalog.WithLabel(label)) {
        keys.push_back(entry->key);
    }
    return keys;
}

std::shared_ptr<SceneObject> AssetStore::LoadPrefab(const std::string& key) {
    const AssetEntry& entry = EntryOfType(key, AssetType::Prefab);
    if (auto it = _templates.find(key); it != _templates.end()) {
        if (auto loaded = it->second.Lock()) {
            return loaded;
        }
    }
    const std::string path = _catalog.FullPath(entry);
    auto prefab = SceneFile::BuildPrefab(PrefabDocument(path), path, &TemplateHolder::Get());
    _templates[key] = Ref<SceneObject>(prefab);
    return prefab;
}

std::string AssetStore::LoadText(const std::string& key) {
    const AssetEntry& entry = EntryOfType(key, AssetType::Text);
    auto path = _catalog.FullPath(entry);
    try {
        return File::ReadAllText(path);
    } catch (const IOException& error) {
        throw SerializationException(path, "", error.what());
    }
}

Json AssetStore::LoadConfigJson(const std::string& key) {
    return SceneFile::Read(_catalog.FullPath(EntryOfType(key, AssetType::Config)));
}

void AssetStore::Release(const std::string& key) {
    auto it = _templates.find(key);
    if (it == _templates.end()) {
        return;
    }
    if (it->second) {
        DestroyImmediate(it->second);
    }
    _templates.erase(it);
}

}  // namespace Engine
