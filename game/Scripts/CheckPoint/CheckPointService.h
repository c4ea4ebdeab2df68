#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/CheckPoint/ICheckPointService.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Track/ITrackService.h"

namespace KalvoraGames::Zelvane {

// Snapshots the race when the user's plane passes a checkpoint. Subscribed to the fixed
// step (slot CheckPointService) only between StartGame and FinishGame.
class CheckPointService final : public ICheckPointService {
public:
    using Inject = Engine::DI::Deps<IAirplaneService, ITrackService, IGameLoopService>;

    CheckPointService(std::shared_ptr<IAirplaneService> airplaneService,
                      std::shared_ptr<ITrackService> trackService,
                      std::shared_ptr<IGameLoopService> gameLoopService);
    ~CheckPointService() override;

    SaveData CurrentSaveData() const override { return _saveData; }
    void StartGame() override;
    void FinishGame() override;
    // Leaves the game loop; a second call does nothing.
    void Dispose() override;

private:
    void HandleOnFixedUpdate(float deltaTime);
    void Unsubscribe();
    void SaveSnapshot();

    std::shared_ptr<IAirplaneService> _airplaneService;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    IGameLoopService::Handler _fixedUpdateHandler;
    SaveData _saveData;
    // Index of the next checkpoint to pass.
    int _checkPointId = 0;
};

}  // namespace KalvoraGames::Zelvane
