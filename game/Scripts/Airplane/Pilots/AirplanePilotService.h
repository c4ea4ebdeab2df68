#pragma once

#include <memory>
#include <vector>

#include "engine/DI/Deps.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/Bots/BotsConfig.h"
#include "game/Scripts/Airplane/Pilots/IAirplanePilotService.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"

namespace KalvoraGames::Zelvane {

// The level's pilots, in creation order. Each fixed step (slot AirplanePilotService, after
// the plane physics) every registered pilot runs its Update, pilots registered during
// that walk included.
class AirplanePilotService final : public IAirplanePilotService, public virtual KalvoraGames::IDisposable {
public:
    using Inject = Engine::DI::Deps<BotsConfig, IGameLoopService>;

    AirplanePilotService(std::shared_ptr<BotsConfig> botsConfig,
                         std::shared_ptr<IGameLoopService> gameLoopService);
    ~AirplanePilotService() override;

    const std::vector<std::shared_ptr<BotConfig>>& BotConfigs() const override {
        return _botsConfig->Configs;
    }
    std::shared_ptr<const BotConfig> GetRandomBotConfig() const override;
    std::shared_ptr<IAirplanePilot> CreatePilot(std::shared_ptr<const BotConfig> config) override;
    std::shared_ptr<IAirplanePilot> CreatePilot(
        std::shared_ptr<IAirplanePositionUserInput> positionUserInput) override;
    void DisposePilot(const std::shared_ptr<IAirplanePilot>& pilot) override;
    void DisposeAllPilots() override;
    int GetBotsPerLevelCount() const override;
    int GetBotsCachedCount() const override;
    // Disposes every pilot and leaves the game loop; a second call does nothing.
    void Dispose() override;

    const std::vector<std::shared_ptr<IAirplanePilot>>& ActivePilots() const { return _activePilots; }

private:
    void HandleOnFixedUpdate(float deltaTime);
    // Logs when the pool is smaller than the per-level count; true when the counts fit.
    bool CheckCounts() const;

    std::shared_ptr<BotsConfig> _botsConfig;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    IGameLoopService::Handler _fixedUpdateHandler;
    int _botCreationId = 0;
    std::vector<std::shared_ptr<IAirplanePilot>> _activePilots;
};

}  // namespace KalvoraGames::Zelvane
