/*
 * Converts ids between text and two 64-bit halves; printing pads each half to 16 digits, so the
 * output parses back to the same id.
 */
#include "engine/ConfigTables/ConfigId.h"

#include <fmt/format.h>

namespace Engine {

std::optional<ConfigId> ConfigId::Parse(std::string_view text) {
    ConfigId id;
    int digits = 0;
    for (const char c : text) {
        if (c == '-') {
            continue;
        }
        int nibble = 0;
        if (c >= '0' && c <= '9') {
            nibble = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            nibble = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            nibble = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // Checked before storing, since a 33rd digit would shift the top digit out of low.
        if (digits >= 32) {
            return std::nullopt;
        }
        std::uint64_t& half = digits < 16 ? id.high : id.low;
        // Each digit moves the earlier ones up four bits: "1f" gives 1, then 16 + 15 = 31.
        half = (half << 4) | static_cast<std::uint64_t>(nibble);
        ++digits;
    }
    if (digits != 32) {
        return std::nullopt;
    }
    return id;
}

std::string ConfigId::ToString() const {
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace Engine
