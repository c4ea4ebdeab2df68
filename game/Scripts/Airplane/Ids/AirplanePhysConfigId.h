#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace KalvoraGames::Zelvane {

// The physics half of a plane's identity: the name of an AirplanePhysConfig row. An absent id
// (Invalid, the default) differs from an empty one, though neither is valid.
struct AirplanePhysConfigId {
    std::optional<std::string> Id;

    static const AirplanePhysConfigId Invalid;

    AirplanePhysConfigId() = default;
    // Asserts (logs only) that id is not empty or white space; the id keeps it anyway.
    explicit AirplanePhysConfigId(std::string id);

    // Present and neither empty nor only white space.
    bool IsValid() const;
    // Ordinal comparison; an absent id equals only an absent id.
    bool operator==(const AirplanePhysConfigId& other) const = default;
    // 0 for an absent, empty or white-space id, else the string's hash.
    std::int32_t GetHashCode() const;
    // The id itself ("" when absent).
    std::string ToString() const;
};

inline const AirplanePhysConfigId AirplanePhysConfigId::Invalid{};

}  // namespace KalvoraGames::Zelvane

template <>
struct std::hash<KalvoraGames::Zelvane::AirplanePhysConfigId> {
    std::size_t operator()(const KalvoraGames::Zelvane::AirplanePhysConfigId& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};
