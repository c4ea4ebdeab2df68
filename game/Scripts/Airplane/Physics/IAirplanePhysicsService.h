/*
 * Declares how callers obtain and release a plane's physics pair and how they put up and take down
 * the walls. CreateController borrows both config rows by reference and shares the other
 * collaborators through shared_ptr; the controller it returns is the handle to pass back to
 * DisposeController. The wall calls take no argument, so they are independent of any single plane.
 */
#pragma once

#include <memory>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/Modifiers/IMovementModifiersAffector.h"
#include "game/Scripts/Airplane/Modifiers/IMovementPhysicsConfigModificator.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/SpeedReference.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"
#include "game/Scripts/Config/MovementModifiersClampConfig.h"
#include "game/Scripts/TransformReference/TransformReference.h"

namespace KalvoraGames::Zelvane {

// The planes' physics pairs and the track walls.
class IAirplanePhysicsService : public virtual KalvoraGames::IDisposable {
public:
    // The rows must outlive the pair.
    virtual std::shared_ptr<IAirplanePhysicsController> CreateController(
        std::shared_ptr<IAirplanePilot> airplanePilot, const ConfigTables::AirplanePhysConfig& physicsConfig,
        const ConfigTables::MovementModifiersClampConfig& movementModifiersClampConfig,
        std::shared_ptr<SpeedReference> speedReference,
        std::shared_ptr<TransformReference> transformReference,
        std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator,
        std::shared_ptr<IMovementModifiersAffector> externalModifiersAffector) = 0;
    // A null pair or one this service did not make changes nothing.
    virtual void DisposeController(const std::shared_ptr<IAirplanePhysicsController>& controller) = 0;
    // AirplanePhysicsService forwards this to the movement service, which adds two walls at each
    // call.
    virtual void CreateWalls() = 0;
    // Removes every wall created so far; with none standing it does nothing.
    virtual void DestroyWalls() = 0;
};

}  // namespace KalvoraGames::Zelvane
