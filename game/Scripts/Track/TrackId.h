#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace KalvoraGames::Zelvane {

// Names a row of the track table ("track_config_001"). An absent id (Invalid, the
// default) and a blank one are both invalid.
struct TrackId {
    std::optional<std::string> Id;

    static const TrackId Invalid;

    TrackId() = default;
    // Asserts (logs only) that id is not empty or white space; the id keeps it anyway.
    explicit TrackId(std::string id);

    bool IsValid() const;
    bool operator==(const TrackId& other) const = default;
    // 0 for a blank id, else the string's hash.
    std::int32_t GetHashCode() const;
    // The id itself ("" when absent).
    std::string ToString() const { return Id.value_or(""); }
};

inline const TrackId TrackId::Invalid{};

}  // namespace KalvoraGames::Zelvane

template <>
struct std::hash<KalvoraGames::Zelvane::TrackId> {
    std::size_t operator()(const KalvoraGames::Zelvane::TrackId& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};
