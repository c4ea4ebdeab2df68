#pragma once

#include <memory>
#include <vector>

#include "engine/DI/Deps.h"
#include "engine/DI/Factory.h"
#include "framework/audio-service/Logic/IAudioService.h"
#include "game/Scripts/Airplane/IAirplaneSoundService.h"
#include "game/Scripts/Airplane/Sounds/AirplaneSoundController.h"
#include "game/Scripts/Airplane/Sounds/AirplaneSoundsConfig.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"

namespace KalvoraGames::Zelvane {

// The planes' engine sounds: one controller per plane, all updated once per frame in the
// game loop's AirplaneSoundService slot, in creation order.
class AirplaneSoundService final : public IAirplaneSoundService {
public:
    using Inject = Engine::DI::Deps<Audio::IAudioService, IGameLoopService, AirplaneSoundsConfig>;
    using Factory = Engine::DI::Factory<AirplaneSoundService>;

    AirplaneSoundService(std::shared_ptr<Audio::IAudioService> audioService,
                         std::shared_ptr<IGameLoopService> gameLoopService,
                         std::shared_ptr<AirplaneSoundsConfig> soundsConfig);
    ~AirplaneSoundService() override;

    // Throws GameException, making nothing, when the plane's view has no engine sound.
    std::shared_ptr<IAirplaneSoundController> CreateController(
        AirplaneConfigId configId, std::shared_ptr<IAirplanePilot> airplanePilot,
        std::shared_ptr<SpeedReference> speedReference,
        std::shared_ptr<const ITransformReference> transformReference) override;
    void DisposeController(const std::shared_ptr<IAirplaneSoundController>& controller) override;
    // Disposes every controller and leaves the game loop; a second call does nothing.
    void Dispose() override;

private:
    void HandleOnUpdate(float deltaTime);

    std::shared_ptr<Audio::IAudioService> _audioService;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    std::shared_ptr<const AirplaneSoundsConfig> _soundsConfig;
    IGameLoopService::Handler _updateHandler;
    std::vector<std::shared_ptr<AirplaneSoundController>> _controllers;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
