#pragma once

#include <memory>
#include <optional>

#include "engine/Math/Vector3.h"
#include "game/Scripts/Airplane/AirplaneLogicSaveData.h"
#include "game/Scripts/Airplane/EAirplaneLogicState.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/IAirplaneSoundController.h"
#include "game/Scripts/Airplane/IGameplayCameraTarget.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/Airplane/Ids/PlayerUniqueId.h"

namespace KalvoraGames::Zelvane {

// One plane of the race as the race services see it.
class IAirplaneLogic : public IGameplayCameraTarget {
public:
    virtual PlayerUniqueId PlayerId() const = 0;
    virtual AirplaneConfigId ConfigId() const = 0;
    virtual std::shared_ptr<IAirplanePhysicsController> PhysicsController() const = 0;
    virtual std::shared_ptr<IAirplaneSoundController> SoundController() const = 0;
    virtual std::shared_ptr<IAirplanePilot> AirplanePilot() const = 0;
    // The interpolation controller's smoothed pose.
    virtual std::shared_ptr<const ITransformReference> InterpolatedTransformReference() const = 0;
    virtual EAirplaneLogicState State() const = 0;
    // Places the plane anew.
    virtual void ResetSimulation(const Engine::Vector3& movementPosition,
                                 const std::optional<Engine::Vector3>& movementVelocity) = 0;
    virtual void SaveData(AirplaneLogicSaveData& saveData) const = 0;
    // Reports the obstacle body's contacts to the collision registry.
    virtual void RegisterCollisions() = 0;
};

}  // namespace KalvoraGames::Zelvane
