#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

// An animated obstacle rig: the name of a row of the animated-transform table. Empty (the
// id "<none>") is a valid id that names no rig; an absent id (Invalid, the default) is not
// valid, nor is a blank one.
struct AnimatedTransformId {
    std::optional<std::string> Id;

    static constexpr const char* EmptyKey = "<none>";
    static const AnimatedTransformId Invalid;
    static const AnimatedTransformId Empty;

    AnimatedTransformId() = default;
    // Asserts (logs only) that id is not empty or white space; the id keeps it anyway.
    explicit AnimatedTransformId(std::string id);

    // Present and neither empty nor only white space.
    bool IsValid() const;
    // Ordinal comparison; an absent id equals only an absent id.
    bool operator==(const AnimatedTransformId& other) const = default;
    // 0 for an absent, empty or white-space id, else the string's hash.
    std::int32_t GetHashCode() const;
    // The id itself ("" when absent).
    std::string ToString() const;

    // Authored as {"Id": "rig_row_name"}.
    void Visit(Engine::FieldVisitor& v) { v("Id", Id); }
};

inline const AnimatedTransformId AnimatedTransformId::Invalid{};
inline const AnimatedTransformId AnimatedTransformId::Empty{std::string(AnimatedTransformId::EmptyKey)};

}  // namespace KalvoraGames::Zelvane

template <>
struct std::hash<KalvoraGames::Zelvane::AnimatedTransformId> {
    std::size_t operator()(const KalvoraGames::Zelvane::AnimatedTransformId& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};
