/*
 * Maps asset kinds to their catalogue spellings and back by scanning one shared table, so a kind
 * without a row prints as "unknown" and cannot be parsed.
 */
#include "engine/Assets/AssetType.h"

#include <array>
#include <utility>

namespace Engine {
namespace {
constexpr std::array<std::pair<AssetType, const char*>, 5> kNames = {{
    {AssetType::Prefab, "prefab"},
    {AssetType::Text, "text"},
    {AssetType::Sprite, "sprite"},
    {AssetType::Texture, "texture"},
    {AssetType::Config, "config"},
}};
}  // namespace

const char* ToString(AssetType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) {
            return name;
        }
    }
    return "unknown";
}

std::optional<AssetType> ParseAssetType(std::string_view text) {
    for (const auto& [value, name] : kNames) {
        // The match is exact and case-sensitive: "Text" gives nullopt.
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
