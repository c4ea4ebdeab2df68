/*
 * Turns the content folder's project.json into checked settings and answers layer questions from
 * them. Load reads the document, fills the fields through Visit and then checks them in order,
 * stopping at the first problem with an exception that names the file and field. The layer pass
 * collects the indexes that the collision pass needs, so it must come first. Collides and
 * LayerIndex just search the lists and repeat none of these checks.
 */
#include "engine/Assets/ProjectSettings.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "engine/Scene/LayerMask.h"
#include "engine/Serialization/JsonReader.h"
#include "engine/Serialization/SceneFile.h"
#include "engine/Serialization/SerializationException.h"

namespace Engine {

ProjectSettings ProjectSettings::Load(const std::string& contentFolder) {
    const auto file = (std::filesystem::path(contentFolder) / kFileName).string();
    const Json document = SceneFile::Read(file);
    ProjectSettings settings;
    JsonReader(document, file).Read(settings);

    // Throws on every call, so the checks below carry on only with values that passed.
    auto fail = [&](const std::string& path, const std::string& problem) {
        throw SerializationException(file, path, problem);
    };
    std::set<int> indexes;
    std::set<std::string> names;
    for (std::size_t i = 0; i < settings.layers.size(); ++i) {
        const auto& layer = settings.layers[i];
        const auto at = "layers[" + std::to_string(i) + "]";
        // The index must be 0 to 31; a bad one in the third entry is reported at
        // "layers[2].index".
        if (!LayerMask::IsValidLayer(layer.index)) {
            fail(at + ".index", "expected a layer number 0..31, found " + std::to_string(layer.index));
        }
        // insert gives false in second for an index already in the set, so one call both checks
        // and records it.
        if (!indexes.insert(layer.index).second) {
            fail(at + ".index", "layer " + std::to_string(layer.index) + " is named twice");
        }
        if (layer.name.empty() || !names.insert(layer.name).second) {
            fail(at + ".name", "expected a unique, non-empty layer name");
        }
    }
    for (std::size_t i = 0; i < settings.collisions.size(); ++i) {
        const auto& pair = settings.collisions[i];
        // Both ends must be named layers: [6, 6] needs only layer 6, while [6, 9] fails unless 9
        // is listed too.
        if (!indexes.contains(pair.x) || !indexes.contains(pair.y)) {
            fail("collisions[" + std::to_string(i) + "]", "expected a pair of named layers, found [" +
                                                              std::to_string(pair.x) + ", " +
                                                              std::to_string(pair.y) + "]");
        }
    }
    // Written as a negated range so that NaN, which fails every comparison, is rejected as well.
    if (!(settings.fixedDeltaTime >= kMinFixedDeltaTime && settings.fixedDeltaTime <= kMaxFixedDeltaTime)) {
        fail("fixedDeltaTime", fmt::format("expected a fixed step of {} to {} seconds, found {}",
                                           kMinFixedDeltaTime, kMaxFixedDeltaTime, settings.fixedDeltaTime));
    }
    if (settings.maxLevel < 1) {
        fail("maxLevel", "expected at least 1");
    }
    if (settings.qualityLevels.empty()) {
        fail("qualityLevels", "expected at least one quality level name");
    }
    // The size is cast to int to keep the comparison signed. With three names, 0 to 2 pass and 3
    // fails.
    if (settings.qualityLevel < 0 ||
        settings.qualityLevel >= static_cast<int>(settings.qualityLevels.size())) {
        fail("qualityLevel",
             "expected an index into qualityLevels, found " + std::to_string(settings.qualityLevel));
    }
    return settings;
}

bool ProjectSettings::Collides(int layerA, int layerB) const {
    for (const auto& pair : collisions) {
        // Tests both orders, so a pair stored as [3, 6] also answers for (6, 3).
        if ((pair.x == layerA && pair.y == layerB) || (pair.x == layerB && pair.y == layerA)) {
            return true;
        }
    }
    return false;
}

int ProjectSettings::LayerIndex(const std::string& name) const {
    for (const auto& layer : layers) {
        if (layer.name == name) {
            return layer.index;
        }
    }
    // Cannot be mistaken for a loaded layer, whose index is at least 0.
    return -1;
}

}  // namespace Engine
