#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace KalvoraGames::Zelvane {

// A pose as the simulation writes it and views read it: world position (world units),
// rotation and scale.
class ITransformReference {
public:
    virtual ~ITransformReference() = default;
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    virtual Engine::Vector3 Scale() const = 0;
};

}  // namespace KalvoraGames::Zelvane
