#pragma once

#include <optional>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace KalvoraGames::Zelvane {

// A pose whose position, rotation and scale are each optional: snapshots and animation
// keys. Reading an absent part raises std::bad_optional_access.
struct TransformData {
    TransformData() = default;
    TransformData(std::optional<Engine::Vector3> position, std::optional<Engine::Quaternion> rotation,
                  std::optional<Engine::Vector3> scale)
        : _position(position), _rotation(rotation), _scale(scale) {}

    bool HasPosition() const { return _position.has_value(); }
    bool HasRotation() const { return _rotation.has_value(); }
    bool HasScale() const { return _scale.has_value(); }
    const Engine::Vector3& Position() const { return _position.value(); }
    const Engine::Quaternion& Rotation() const { return _rotation.value(); }
    const Engine::Vector3& Scale() const { return _scale.value(); }

    // True when every part asked for is present; parts not asked for are not looked at.
    bool HasValues(bool hasPosition, bool hasRotation, bool hasScale) const {
        return (!hasPosition || HasPosition()) && (!hasRotation || HasRotation()) &&
               (!hasScale || HasScale());
    }

private:
    std::optional<Engine::Vector3> _position;
    std::optional<Engine::Quaternion> _rotation;
    std::optional<Engine::Vector3> _scale;
};

}  // namespace KalvoraGames::Zelvane
