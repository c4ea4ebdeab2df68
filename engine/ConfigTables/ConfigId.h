#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A fixed 128-bit identity of a configuration table, field or row, as two 64-bit halves.
// Written in files as 32 hexadecimal digits, high half first; dashes are ignored.
struct ConfigId {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    constexpr ConfigId() = default;
    constexpr ConfigId(std::uint64_t high, std::uint64_t low) : high(high), low(low) {}

    constexpr bool IsZero() const { return high == 0 && low == 0; }
    constexpr bool operator==(const ConfigId&) const = default;

    // Nothing when the text is not exactly 32 hexadecimal digits (dashes aside).
    static std::optional<ConfigId> Parse(std::string_view text);
    // 32 lower-case hexadecimal digits.
    std::string ToString() const;
};

}  // namespace Engine

template <>
struct std::hash<Engine::ConfigId> {
    std::size_t operator()(const Engine::ConfigId& id) const noexcept {
        return static_cast<std::size_t>(id.high * 0x9e3779b97f4a7c15ULL ^ id.low);
    }
};
