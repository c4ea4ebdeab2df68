#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "game/Scripts/Airplane/Ids/AirplanePhysConfigId.h"
#include "game/Scripts/Airplane/Ids/AirplaneViewConfigId.h"

namespace KalvoraGames::Zelvane {

// A plane's identity: the pair of its view and physics rows. What the inventory stores,
// bot configurations name and the race creates planes from.
struct AirplaneConfigId {
    AirplaneViewConfigId ViewId;
    AirplanePhysConfigId PhysId;

    static const AirplaneConfigId Invalid;

    AirplaneConfigId() = default;
    // Stores both halves without a check.
    AirplaneConfigId(AirplaneViewConfigId viewId, AirplanePhysConfigId physId)
        : ViewId(std::move(viewId)), PhysId(std::move(physId)) {}

    bool IsValid() const { return ViewId.IsValid() && PhysId.IsValid(); }
    bool operator==(const AirplaneConfigId& other) const = default;
    // The sum of the halves' hashes, wrapping at 32 bits.
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(ViewId.GetHashCode()) +
                                         static_cast<std::uint32_t>(PhysId.GetHashCode()));
    }
    // "view <view id> phys <physics id>"; an absent id adds nothing.
    std::string ToString() const { return "view " + ViewId.ToString() + " phys " + PhysId.ToString(); }
};

inline const AirplaneConfigId AirplaneConfigId::Invalid{};

}  // namespace KalvoraGames::Zelvane

template <>
struct std::hash<KalvoraGames::Zelvane::AirplaneConfigId> {
    std::size_t operator()(const KalvoraGames::Zelvane::AirplaneConfigId& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};
