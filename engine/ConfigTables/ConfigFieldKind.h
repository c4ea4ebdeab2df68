#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The value kinds a configuration field can hold. `Name` is the row-name field every
// table has; its values are the rows' names.
enum class ConfigFieldKind { Name, String, Float, Bool, Vector2, Curve, Relation };

// The kind's name as files write it: "name", "string", "float", "bool", "vector2",
// "curve", "relation".
std::string_view ToString(ConfigFieldKind kind);
std::optional<ConfigFieldKind> ParseConfigFieldKind(std::string_view text);

}  // namespace Engine
