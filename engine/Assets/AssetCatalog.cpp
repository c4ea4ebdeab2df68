/*
 * Turns the catalogue document into a checked list of entries and answers lookups over it. Load
 * reads the file and hands it to Parse, which stops at the first problem with an exception giving
 * the file, the JSON path and what was expected, so a partly read catalogue is never returned.
 * Entries stay in document order, with a map from key to position beside them; lookups return
 * pointers into that list, which hold only while the catalogue keeps it.
 */
#include "engine/Assets/AssetCatalog.h"

#include <filesystem>

#include "engine/Serialization/SceneFile.h"
#include "engine/Serialization/SerializationException.h"

namespace Engine {
namespace {

// At(3, "path") gives "assets[3].path"; without a member it gives "assets[3]".
std::string At(std::size_t i, const char* member = nullptr) {
    std::string path = "assets[" + std::to_string(i) + "]";
    return member == nullptr ? path : path + "." + member;
}

// A relative path that cannot leave the content folder.
bool IsSafeRelative(const std::string& path) {
    std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) {
        return false;
    }
    // Whole path parts are compared, so "a..b/x.json" passes, while "a/../b.json" is refused even
    // though it would stay inside.
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// A sprite's border: four pixel counts, none negative.
template <class Fail>
Vector4 ParseBorder(const Json& border, AssetType type, Fail fail) {
    // Fail has to throw: the code below indexes four elements on the strength of the checks before
    // it.
    if (type != AssetType::Sprite) {
        fail("only a sprite has a border");
    }
    if (!border.is_array() || border.size() != 4) {
        fail("expected [left, bottom, right, top] in pixels");
    }
    float sides[4] = {};
    for (std::size_t s = 0; s < 4; ++s) {
        // The number test comes first, because get on another kind of value would throw the JSON
        // library's own exception, without the asset's path.
        if (!border[s].is_number() || border[s].get<double>() < 0 || border[s].get<double>() > 1e6) {
            fail("expected [left, bottom, right, top] in pixels, each 0 or more");
        }
        sides[s] = border[s].get<float>();
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace

AssetCatalog AssetCatalog::Load(const std::string& contentFolder) {
    auto file = (std::filesystem::path(contentFolder) / kFileName).string();
    return Parse(SceneFile::Read(file), file, contentFolder);
}

AssetCatalog AssetCatalog::Parse(const Json& document, const std::string& file, std::string contentFolder) {
    // Throws on every call, so the code after a failed check never runs and can use the value it
    // tested.
    auto fail = [&](const std::string& path, const std::string& problem) {
        throw SerializationException(file, path, problem);
    };
    if (!document.is_object() || !document.contains("assets") || !document["assets"].is_array()) {
        fail("", "expected a catalogue {\"assets\": [...]}");
    }
    AssetCatalog catalog;
    catalog._contentFolder = std::move(contentFolder);
    const Json& assets = document["assets"];
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const Json& node = assets[i];
        if (!node.is_object()) {
            fail(At(i), "expected an asset {\"key\": ..., \"type\": ..., \"path\": ...}");
        }
        // A misspelt optional member, such as "label" for "labels", is reported here instead of
        // being silently dropped.
        for (const auto& [member, value] : node.items()) {
            if (member != "key" && member != "type" && member != "path" && member != "labels" &&
                member != "border") {
                fail(At(i, member.c_str()), "unknown member (expected key, type, path, labels, border)");
            }
        }
        AssetEntry entry;
        // Once this loop passes, the three members can be read as strings below without further
        // checks.
        for (const char* member : {"key", "type", "path"}) {
            if (!node.contains(member) || !node[member].is_string() ||
                node[member].get<std::string>().empty()) {
                fail(At(i, member), "expected a non-empty string");
            }
        }
        entry.key = node["key"].get<std::string>();
        auto type = ParseAssetType(node["type"].get<std::string>());
        if (!type) {
            fail(At(i, "type"), "expected one of prefab, text, sprite, texture, config, found \"" +
                                    node["type"].get<std::string>() + "\"");
        }
        entry.type = *type;
        entry.path = node["path"].get<std::string>();
        if (!IsSafeRelative(entry.path)) {
            fail(At(i, "path"),
                 "expected a path relative to the content folder, found \"" + entry.path + "\"");
        }
        if (node.contains("labels")) {
            const Json& labels = node["labels"];
            if (!labels.is_array()) {
                fail(At(i, "labels"), "expected an array of strings");
            }
            for (std::size_t l = 0; l < labels.size(); ++l) {
                if (!labels[l].is_string()) {
                    fail(At(i, "labels") + "[" + std::to_string(l) + "]", "expected a string");
                }
                entry.labels.push_back(labels[l].get<std::string>());
            }
        }
        if (node.contains("border")) {
            // The wrapper adds this asset's border path, so ParseBorder needs to know only the
            // problem.
            entry.border = ParseBorder(node["border"], entry.type,
                                       [&](const std::string& problem) { fail(At(i, "border"), problem); });
        }
        // With the same key at positions 2 and 5, the error is placed at assets[5].key and names
        // assets[2] as the first.
        if (catalog._byKey.contains(entry.key)) {
            fail(At(i, "key"),
                 "duplicate key '" + entry.key + "' (first at " + At(catalog._byKey[entry.key]) + ")");
        }
        // The size before the push is the new entry's index. This line must stay ahead of the
        // push, which moves the key out of the entry. Storing an index rather than a pointer keeps
        // the map right when the vector reallocates or the catalogue is copied.
        catalog._byKey.emplace(entry.key, catalog._entries.size());
        catalog._entries.push_back(std::move(entry));
    }
    return catalog;
}

const AssetEntry* AssetCatalog::Find(const std::string& key) const {
    auto it = _byKey.find(key);
    return it == _byKey.end() ? nullptr : &_entries[it->second];
}

// Scans the whole list on each call; an unknown label gives an empty result, not an error.
std::vector<const AssetEntry*> AssetCatalog::WithLabel(const std::string& label) const {
    std::vector<const AssetEntry*> found;
    for (const auto& entry : _entries) {
        if (entry.HasLabel(label)) {
            found.push_back(&entry);
        }
    }
    return found;
}

// Relies on the relative path Parse insists on: joining an absolute one would discard the content
// folder.
std::string AssetCatalog::FullPath(const AssetEntry& entry) const {
    return (std::filesystem::path(_contentFolder) / entry.path).string();
}

}  // namespace Engine
