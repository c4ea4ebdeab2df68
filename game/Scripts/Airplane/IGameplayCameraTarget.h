#pragma once

#include <memory>

#include "game/Scripts/Airplane/Physics/MovementPhysics/ISpeedReference.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

// What the chase camera follows.
class IGameplayCameraTarget {
public:
    virtual ~IGameplayCameraTarget() = default;
    // The interpolated pose.
    virtual std::shared_ptr<const ITransformReference> TransformReference() const = 0;
    virtual std::shared_ptr<const ISpeedReference> SpeedReference() const = 0;
    // 1 for a plane.
    virtual float CameraOffsetFactor() const = 0;
};

}  // namespace KalvoraGames::Zelvane
