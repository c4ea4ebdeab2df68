#pragma once

#include <memory>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/IAirplaneSoundController.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/SpeedReference.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

// The planes' engine sounds.
class IAirplaneSoundService : public virtual KalvoraGames::IDisposable {
public:
    // A new, started controller.
    virtual std::shared_ptr<IAirplaneSoundController> CreateController(
        AirplaneConfigId configId, std::shared_ptr<IAirplanePilot> airplanePilot,
        std::shared_ptr<SpeedReference> speedReference,
        std::shared_ptr<const ITransformReference> transformReference) = 0;
    // An absent controller is ignored.
    virtual void DisposeController(const std::shared_ptr<IAirplaneSoundController>& controller) = 0;
};

}  // namespace KalvoraGames::Zelvane
