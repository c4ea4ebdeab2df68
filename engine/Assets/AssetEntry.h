#pragma once

#include <string>
#include <vector>

#include "engine/Assets/AssetType.h"

namespace Engine {

// One asset of the catalogue: its key, type, file (relative to the content folder) and labels.
struct AssetEntry {
    std::string key;
    AssetType type = AssetType::Text;
    std::string path;
    std::vector<std::string> labels;

    bool HasLabel(const std::string& label) const;
};

}  // namespace Engine
