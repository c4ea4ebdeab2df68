#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace KalvoraGames::Zelvane {

// The text rules shared by the string-backed configuration ids.
class ConfigIdText {
public:
    // Absent, empty or only white space.
    static bool IsBlank(const std::optional<std::string>& id);
    // 0 for a blank id, else the string's hash folded to 32 bits.
    static std::int32_t Hash(const std::optional<std::string>& id);
};

}  // namespace KalvoraGames::Zelvane
