#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

// Names a row of the acceleration-zone table. An absent id (Invalid, the default) and a
// blank one are both invalid.
struct AccelerationZoneTableConfigId {
    std::optional<std::string> Id;

    static const AccelerationZoneTableConfigId Invalid;

    AccelerationZoneTableConfigId() = default;
    // Asserts (logs only) that id is not empty or white space; the id keeps it anyway.
    explicit AccelerationZoneTableConfigId(std::string id);

    bool IsValid() const;
    bool operator==(const AccelerationZoneTableConfigId& other) const = default;
    // 0 for a blank id, else the string's hash.
    std::int32_t GetHashCode() const;
    // The id, or "<null>" for a blank id.
    std::string ToString() const;

    void Visit(Engine::FieldVisitor& v) { v("Id", Id); }
};

inline const AccelerationZoneTableConfigId AccelerationZoneTableConfigId::Invalid{};

}  // namespace KalvoraGames::Zelvane

template <>
struct std::hash<KalvoraGames::Zelvane::AccelerationZoneTableConfigId> {
    std::size_t operator()(const KalvoraGames::Zelvane::AccelerationZoneTableConfigId& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};
