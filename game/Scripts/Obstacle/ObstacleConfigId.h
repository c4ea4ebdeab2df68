#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

// An obstacle kind: the name of a row of the obstacle physics and obstacle view tables. An
// absent id (Invalid, the default) differs from an empty one, though neither is valid.
struct ObstacleConfigId {
    std::optional<std::string> Id;

    static const ObstacleConfigId Invalid;

    ObstacleConfigId() = default;
    // Asserts (logs only) that id is not empty or white space; the id keeps it anyway.
    explicit ObstacleConfigId(std::string id);

    // Present and neither empty nor only white space.
    bool IsValid() const;
    // Ordinal comparison; an absent id equals only an absent id.
    bool operator==(const ObstacleConfigId& other) const = default;
    // 0 for an absent, empty or white-space id, else the string's hash.
    std::int32_t GetHashCode() const;
    // The id itself ("" when absent).
    std::string ToString() const;

    // Authored as {"Id": "obstacle_row_name"}.
    void Visit(Engine::FieldVisitor& v) { v("Id", Id); }
};

inline const ObstacleConfigId ObstacleConfigId::Invalid{};

}  // namespace KalvoraGames::Zelvane

template <>
struct std::hash<KalvoraGames::Zelvane::ObstacleConfigId> {
    std::size_t operator()(const KalvoraGames::Zelvane::ObstacleConfigId& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};
