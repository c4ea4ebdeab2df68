#pragma once

#include <memory>
#include <vector>

#include "engine/Tasks/Task.h"
#include "game/Scripts/Airplane/AirplaneLogicSaveData.h"
#include "game/Scripts/Airplane/CheckPointSaveDataItem.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/Airplane/Ids/PlayerUniqueId.h"
#include "game/Scripts/Airplane/Modifiers/IMovementPhysicsConfigModificator.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"
#include "game/Scripts/Config/AirplaneViewConfig.h"

namespace KalvoraGames::Zelvane {

// The race's planes.
class IAirplaneService {
public:
    virtual ~IAirplaneService() = default;
    // Completes when the pool holds the plane's four templates.
    virtual Engine::Task<> CacheTemplatesAsync(AirplaneConfigId id) = 0;
    virtual std::shared_ptr<IAirplaneLogic> CreateLogic(
        PlayerUniqueId playerId, AirplaneConfigId airplaneConfigId,
        std::shared_ptr<IAirplanePilot> airplanePilot,
        std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator) = 0;
    // The first plane, in creation order, whose pilot is the user's; null when none.
    virtual std::shared_ptr<IAirplaneLogic> UserPlayer() const = 0;
    virtual void DisposeLogic(const std::shared_ptr<IAirplaneLogic>& airplaneLogic) = 0;
    virtual void DisposeAllAirplanes() = 0;
    // The track length is at most the plane's travelled distance.
    virtual bool IsFinishReached(const IAirplaneLogic& airplaneLogic) const = 0;
    virtual void ResetAirplanesToStartTrackPositions() = 0;
    // A copy, creation order.
    virtual std::vector<std::shared_ptr<IAirplaneLogic>> GetAirplanesCollectionCopy() const = 0;
    // The live list, creation order.
    virtual const std::vector<std::shared_ptr<IAirplaneLogic>>& GetAirplanesInner() const = 0;
    // Makes the walls.
    virtual void StartGame() = 0;
    // Destroys the walls and disposes every plane.
    virtual void FinishGame() = 0;
    virtual const ConfigTables::AirplaneViewConfig* GetAirplaneViewConfig(
        const AirplaneConfigId& id) const = 0;
    virtual const ConfigTables::AirplanePhysConfig* GetAirplanePhysicsConfig(
        const AirplaneConfigId& id) const = 0;
    virtual void SetSimulationBySaveData(const std::shared_ptr<IAirplaneLogic>& logic,
                                         const AirplaneLogicSaveData& saveData) = 0;
    virtual void SetSimulationBySaveData(const std::vector<CheckPointSaveDataItem>& saveDataCollection) = 0;
};

}  // namespace KalvoraGames::Zelvane
