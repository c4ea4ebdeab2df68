#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace KalvoraGames::Zelvane {

// The number of one plane within a race, handed out from the race's running counter.
struct PlayerUniqueId {
    std::int32_t Id = 0;

    PlayerUniqueId() = default;
    explicit PlayerUniqueId(std::int32_t id) : Id(id) {}

    bool operator==(const PlayerUniqueId& other) const = default;
    std::int32_t GetHashCode() const { return Id; }
    // The number in decimal.
    std::string ToString() const { return std::to_string(Id); }
};

}  // namespace KalvoraGames::Zelvane

template <>
struct std::hash<KalvoraGames::Zelvane::PlayerUniqueId> {
    std::size_t operator()(const KalvoraGames::Zelvane::PlayerUniqueId& id) const noexcept {
        return std::hash<std::int32_t>{}(id.Id);
    }
};
