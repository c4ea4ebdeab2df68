#pragma once

#include <string>
#include <vector>

#include "engine/Assets/AssetType.h"
#include "engine/Math/Vector4.h"

namespace Engine {

// One asset of the catalogue: its key, type, file (relative to the content folder), labels
// and, for a sprite, the border a sliced image keeps (pixels: left, bottom, right, top).
struct AssetEntry {
    std::string key;
    AssetType type = AssetType::Text;
    std::string path;
    std::vector<std::string> labels;
    Vector4 border;

    bool HasLabel(const std::string& label) const;
};

}  // namespace Engine
