#pragma once

#include <memory>
#include <optional>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

// The drawn pose of one simulated pose: a blend of its last two fixed-step snapshots.
class IInterpolationController : public virtual IDisposable {
public:
    // The blended pose, owned by the controller; read by views and cameras.
    virtual std::shared_ptr<const ITransformReference> InterpolatedTransformReference() const = 0;
    // Teleport: writes the given parts into the blended pose at once and restarts the
    // blend from the source pose as it stands now (the caller writes the source first).
    virtual void Set(std::optional<Engine::Vector3> position, std::optional<Engine::Quaternion> rotation,
                     std::optional<Engine::Vector3> scale) = 0;
};

}  // namespace KalvoraGames::Zelvane
