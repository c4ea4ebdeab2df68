#pragma once

#include <string>

#include "engine/Assets/AssetType.h"

namespace Engine {

// Where one asset of the keyed store lives: its key, its kind and its file under the
// content folder.
struct ResourceLocation {
    std::string key;
    AssetType type = AssetType::Text;
    std::string path;
};

}  // namespace Engine
