/*
 * Composes the game flow on top of a race scope by adding bindings through its two extension
 * hooks. The constructor sets the hooks, builds the race, then resolves the state machine, two of
 * its states and the main feature from the level scope. The UI service is made in the application
 * hook but needs view models from the level scope, so a factory is handed over first and given its
 * scope later. Teardown closes the UI while the engine can still run frames.
 */
#include "tests/support/GameFlowScope.h"

#include "foundation/MVVM/Runtime/IViewModel.h"
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/Analytics/GameInfoDataService.h"
#include "game/Scripts/Cheats/FeatureToggleConfigAsset.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"
#include "game/Scripts/Game/Main/GameMainFeature.h"
#include "game/Scripts/Inventory/InventoryService.h"
#include "game/Scripts/State/GameFSM/FinishGameState.h"
#include "game/Scripts/State/GameFSM/GameFSM.h"
#include "game/Scripts/State/GameFSM/GameStateFactory.h"
#include "game/Scripts/State/GameFSM/LobbyGameState.h"
#include "game/Scripts/State/GameFSM/PreGameState.h"

namespace Testing {

using namespace KalvoraGames::Zelvane;

// View models made in the level scope, as the scene container's factory makes them.
class GameFlowScope::LevelScopeViewModelFactory final : public KalvoraGames::MVVM::IViewModelFactory {
public:
    std::shared_ptr<KalvoraGames::MVVM::IViewModel> Get(std::type_index viewModelType) override {
        return Scope.lock()->InstantiateAs<KalvoraGames::MVVM::IViewModel>(viewModelType);
    }

    // Weak, so that the UI service holding this factory does not keep the level scope alive. It
    // must be set before the first view model is asked for.
    std::weak_ptr<Engine::DI::Container> Scope;
};

GameFlowScope::GameFlowScope(RaceStateScope::Options options) {
    DebugPanelOptions::CreateCurrent();
    // The real funnel and finish state are bound below, so the race scope's own substitutes are
    // turned off, whatever the caller chose.
    options.RecordingFunnel = false;
    options.StandInFinish = false;
    options.ExtendApplication = [this](Engine::DI::Container& app) { BindApplication(app); };
    options.ExtendLevel = [this](Engine::DI::Container& level) { BindLevel(level); };
    // Made before the race, because the application hook passes this pointer to the UI service.
    _viewModels = std::make_shared<LevelScopeViewModelFactory>();
    Race = std::make_unique<RaceStateScope>(options);
    _viewModels->Scope = Race->LevelScope;
    auto& level = *Race->LevelScope;
    Fsm = level.Resolve<GameFSM>();
    Lobby = level.Resolve<LobbyGameState>();
    FinishState = level.Resolve<FinishGameState>();
    Feature = level.Resolve<GameMainFeature>();
    Race->Await(level.Resolve<IInventoryService>()->Initialize(nullptr), "the inventory");
}

GameFlowScope::~GameFlowScope() {
    if (Ui != nullptr) {
        Ui->service->CloseAll();
        // The frames let the closing widgets finish, and they need the race's engine, so this
        // comes before the resets.
        Race->Engine.RunFrames(2);
    }
    // Released from the main feature down to the race, which owns the engine and the scopes the
    // others came from.
    Feature.reset();
    FinishState.reset();
    Lobby.reset();
    Fsm.reset();
    Ui.reset();
    Race.reset();
    DebugPanelOptions::ResetCurrent();
}

void GameFlowScope::BindApplication(Engine::DI::Container& app) {
    Ui = std::make_unique<ContentUIService>(_viewModels);
    app.Bind<GameUIService>().As<IGameUIService, KalvoraGames::UISystem::IUIService>().FromInstance(
        Ui->service);
    app.Bind<KalvoraGames::AnalyticService::IAnalyticsService>().FromInstance(Analytics);
    auto levels = std::make_shared<LevelService>(app.Resolve<IMaxLevelCountProvider>(), Analytics);
    app.Bind<LevelService>().FromInstance(levels);
    // Code that asks for the interface gets the recorder wrapped around the real service; only a
    // request for the concrete type bypasses the recording.
    Levels = std::make_shared<RecordingLevelService>(levels);
    app.Bind<ILevelService>().FromInstance(Levels);
    Funnel = std::make_shared<AnalyticsFunnelService>(Analytics, Levels);
    app.Bind<AnalyticsFunnelService>().As<AnalyticsFunnelService, IAnalyticsFunnelService>().FromInstance(
        Funnel);
    GameInfo = std::make_shared<GameInfoDataService>();
    app.Bind<GameInfoDataService>().FromInstance(GameInfo);
    app.Bind<IFeatureToggleConfig>().FromInstance(std::make_shared<FeatureToggleConfigAsset>());
}

void GameFlowScope::BindLevel(Engine::DI::Container& level) {
    level.Bind<PreGameState>().As<IPreGameState>().AsSingle().NonLazy();
    // Bound under the concrete type as well, because the constructor resolves it by that type.
    level.Bind<LobbyGameState>().As<LobbyGameState, ILobbyGameState>().AsSingle().NonLazy();
    level.Bind<FinishGameState>().As<FinishGameState, IFinishGameState>().AsSingle().NonLazy();
    level.Bind<GameStateFactory>().As<IGameStateFactory>().AsSingle().NonLazy();
    level.Bind<GameFSM>().As<GameFSM, IGameFSM>().AsSingle().NonLazy();
    level.Bind<GameMainFeature>().As<GameMainFeature, IGameMainFeature>().AsSingle().NonLazy();
}

}  // namespace Testing
