/*
 * Converts field kinds to and from their names in files by scanning one shared table, which keeps
 * both directions in step.
 */
#include "engine/ConfigTables/ConfigFieldKind.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

// A new kind needs an entry here and a larger array size; without one it prints as "unknown" and
// its name cannot be parsed.
constexpr std::array<std::pair<ConfigFieldKind, std::string_view>, 7> kKindNames{{
    {ConfigFieldKind::Name, "name"},
    {ConfigFieldKind::String, "string"},
    {ConfigFieldKind::Float, "float"},
    {ConfigFieldKind::Bool, "bool"},
    {ConfigFieldKind::Vector2, "vector2"},
    {ConfigFieldKind::Curve, "curve"},
    {ConfigFieldKind::Relation, "relation"},
}};

}  // namespace

std::string_view ToString(ConfigFieldKind kind) {
    for (const auto& [value, name] : kKindNames) {
        if (value == kind) {
            return name;
        }
    }
    return "unknown";
}

std::optional<ConfigFieldKind> ParseConfigFieldKind(std::string_view text) {
    for (const auto& [value, name] : kKindNames) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
