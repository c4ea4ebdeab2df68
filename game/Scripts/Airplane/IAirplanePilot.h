#pragma once

#include <memory>
#include <string>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/Bots/BotConfig.h"
#include "game/Scripts/Airplane/Modifiers/IMovementModifiersAffector.h"
#include "game/Scripts/Airplane/PilotSaveData.h"

namespace KalvoraGames::Zelvane {

class IAirplaneLogic;
class IAirplaneService;
class ITrackService;

// Who flies a plane: the user's touch or a bot.
class IAirplanePilot : public virtual KalvoraGames::IDisposable {
public:
    // Applied by the plane's movement physics at every fixed step.
    virtual std::shared_ptr<IMovementModifiersAffector> MovementModifiersAffector() const = 0;
    // Null before InitializeFlight.
    virtual std::shared_ptr<IAirplaneLogic> CurrentAirplane() const = 0;
    virtual std::shared_ptr<IAirplaneService> AirplaneService() const = 0;
    // Called by the airplane service when the plane is built.
    virtual void InitializeFlight(std::shared_ptr<IAirplaneLogic> logic,
                                  std::shared_ptr<ITrackService> trackService,
                                  std::shared_ptr<IAirplaneService> airplaneService) = 0;
    // Null for user pilots.
    virtual std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig() const = 0;
    virtual bool IsUser() const = 0;
    // Names the plane's objects and views.
    virtual const std::string& DebugName() const = 0;
    // The physics clamps it to -1..1.
    virtual float GetYaw() = 0;
    // The physics clamps it to 0..1.
    virtual float GetAcceleration() = 0;
    virtual void SaveData(PilotSaveData& saveData) const = 0;
    // The pilot's per-fixed-step work (seconds).
    virtual void Update(float deltaTime) = 0;
};

}  // namespace KalvoraGames::Zelvane
