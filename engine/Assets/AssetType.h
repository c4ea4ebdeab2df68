#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// What a catalogue entry's file holds; written in the catalogue as "prefab", "text",
// "sprite", "texture" or "config".
enum class AssetType { Prefab, Text, Sprite, Texture, Config };

const char* ToString(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view text);

}  // namespace Engine
