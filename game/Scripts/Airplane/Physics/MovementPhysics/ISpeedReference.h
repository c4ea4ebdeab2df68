#pragma once

#include "engine/Math/Vector3.h"
#include "foundation/Utilities/Numbers/PreviousCurrent.h"

namespace KalvoraGames::Zelvane {

// The read side of a plane's speed record (speeds in units per second).
class ISpeedReference {
public:
    virtual ~ISpeedReference() = default;
    // The calculated max speed of the last fixed step.
    virtual float MaxSpeed() const = 0;
    // The calculated base speed of the last fixed step.
    virtual float BaseSpeed() const = 0;
    // Forward speed of the movement body, previous and current fixed step.
    virtual const Utilities::PreviousCurrent<float>& LinearSpeed() const = 0;
    // The track's forward direction at the plane, previous and current fixed step.
    virtual const Utilities::PreviousCurrent<Engine::Vector3>& WorldSpeedDirection() const = 0;
};

}  // namespace KalvoraGames::Zelvane
