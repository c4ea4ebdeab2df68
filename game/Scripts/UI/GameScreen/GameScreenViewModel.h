#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveDictionary.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveProperty.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Input/DebugDragComponent.h"
#include "game/Scripts/Input/DragComponent.h"
#include "game/Scripts/UI/GameScreen/AirplaneWidgetViewModel.h"
#include "game/Scripts/UI/GameScreen/IGameScreenViewModel.h"

namespace KalvoraGames::Zelvane {

class AnalyticsFunnelService;
class IAirplaneLogic;
class IAirplaneService;
class ILevelService;
class IMatchService;
class IVirtualCameraKeyValueRepository;

// The game screen's model, made by the game flow with its three commands. From its
// construction until its disposal it computes the HUD values and the bots' marker models in
// the race's fixed step, at the AirplaneViewService slot (after the pilots). That slot takes
// one subscriber: a model that is never disposed keeps every later game screen's HUD still.
class GameScreenViewModel final : public MVVM::BaseViewModel, public IGameScreenViewModel {
public:
    using Command = std::function<void()>;

    GameScreenViewModel(std::shared_ptr<IAirplaneService> airplaneService,
                        std::shared_ptr<IGameLoopService> gameLoopService,
                        std::shared_ptr<IMatchService> matchService,
                        std::shared_ptr<ILevelService> levelService,
                        std::shared_ptr<IVirtualCameraKeyValueRepository> virtualCameraKeyValueRepository,
                        std::shared_ptr<AnalyticsFunnelService> analyticsFunnelService,
                        Command onCheatFinishClicked, Command onRestartClicked, Command onBackToMenuClicked);
    ~GameScreenViewModel() override;

    KalvoraGames::Zelvane::DragComponent* DragComponent() const override { return _dragComponent.Get(); }
    KalvoraGames::Zelvane::DebugDragComponent* DebugDragComponent() const {
        return _debugDragComponent.Get();
    }
    ReactiveTypes::IReactivePropertyReadonly<int>& UserPlace() override { return _userPlace; }
    const std::string& LevelName() const override { return _levelName; }
    float MaxUserSpeed() const override { return _maxUserSpeed; }
    ReactiveTypes::IReactivePropertyReadonly<float>& UserSpeed() override { return _userSpeed; }
    ReactiveTypes::IReactivePropertyReadonly<float>& LevelProgress() override { return _levelProgress; }
    AirplaneWidgetViewModelsMap& AirplaneWidgetViewModels() override { return _airplaneWidgetViewModels; }

    void SetDragComponents(KalvoraGames::Zelvane::DragComponent* dragComponent,
                           KalvoraGames::Zelvane::DebugDragComponent* debugDragComponent) override;
    // Each runs its command unless a press of any of the three came within 0.5 s of game
    // time before it; an ignored press counts as a press too.
    void BackToMenu() override;
    void Restart() override;
    void Finish() override;

    // A marker model for a bot plane (a plane without a bot pilot is passed over).
    void AirplaneLogicCreated(const std::shared_ptr<IAirplaneLogic>& airplane);
    void AirplaneLogicDisposed(PlayerUniqueId id);

protected:
    void OnDispose() override;

private:
    void HandleOnFixedUpdate(float deltaTime);
    bool RankAirplanes(const std::vector<std::shared_ptr<IAirplaneLogic>>& airplanes);
    void UpdateAirplaneWidgetModels(const std::vector<std::shared_ptr<IAirplaneLogic>>& airplanes, bool hasUser);
    // Makes and steps the bots' markers of _rankedAirplanes (a user plane is present).
    void UpdateMarkers(const std::vector<std::shared_ptr<IAirplaneLogic>>& airplanes);
    bool IsClickAccepted();
    void RunThrottled(const Command& command);
    void RemoveFixedUpdate();

    std::shared_ptr<IAirplaneService> _airplaneService;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    std::shared_ptr<IMatchService> _matchService;
    std::shared_ptr<IVirtualCameraKeyValueRepository> _virtualCameraKeyValueRepository;
    std::shared_ptr<AnalyticsFunnelService> _analyticsFunnelService;
    Command _onCheatFinishClicked;
    Command _onRestartClicked;
    Command _onBackToMenuClicked;
    float _lastTimeClicked = 0.0f;
    float _clickThrottleTime = 0.0f;
    IGameLoopService::Handler _fixedUpdateHandler;
    Engine::Ref<KalvoraGames::Zelvane::DragComponent> _dragComponent;
    Engine::Ref<KalvoraGames::Zelvane::DebugDragComponent> _debugDragComponent;
    ReactiveTypes::ReactiveProperty<int> _userPlace{0, ReactiveTypes::TypeDispatchEventMode::ValueChange};
    std::string _levelName;
    ReactiveTypes::ReactiveProperty<float> _userSpeed{0.0f,
                                                      ReactiveTypes::TypeDispatchEventMode::ValueChange};
    float _maxUserSpeed = 0.0f;
    ReactiveTypes::ReactiveProperty<float> _levelProgress{0.0f,
                                                          ReactiveTypes::TypeDispatchEventMode::ValueChange};
    ReactiveTypes::ReactiveDictionary<PlayerUniqueId, std::shared_ptr<AirplaneWidgetViewModel>>
        _airplaneWidgetViewModels;
    // A plane of the step with its travelled distance, its place in the plane list, its id and
    // whether a bot flies it (small, so the sort moves little).
    struct RankedAirplane {
        float Distance = 0.0f;
        std::uint32_t Index = 0;
        PlayerUniqueId Id;
        bool IsBot = false;
    };
    std::vector<RankedAirplane> _rankedAirplanes;
    std::vector<PlayerUniqueId> _goneAirplaneIds;
    // The bots' ids in marker order, their places and the marker being stepped.
    std::vector<PlayerUniqueId> _markerIds;
    std::vector<int> _markerPlaces;
    std::shared_ptr<AirplaneWidgetViewModel> _marker;
};

}  // namespace KalvoraGames::Zelvane
