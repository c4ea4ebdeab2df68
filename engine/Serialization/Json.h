#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

// The JSON value type of content files; keeps key order so printed files read as written.
using Json = nlohmann::ordered_json;

}  // namespace Engine
