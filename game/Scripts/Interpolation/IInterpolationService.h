#pragma once

#include <memory>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Interpolation/IInterpolationController.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

// Keeps the last two fixed-step snapshots of every registered pose and blends them each
// frame, so the drawn pose trails the simulation by one fixed step.
class IInterpolationService : public virtual IDisposable {
public:
    // Creates and registers a controller over the source pose.
    virtual std::shared_ptr<IInterpolationController> CreateInterpolation(
        std::shared_ptr<const ITransformReference> transformReference) = 0;
    // Unregisters the controller; does not dispose it.
    virtual void RemoveInterpolation(const std::shared_ptr<IInterpolationController>& controller) = 0;
    // Frame time since the last fixed step over that step's length; not clamped.
    virtual float GetInterpolationFactor() const = 0;
};

}  // namespace KalvoraGames::Zelvane
