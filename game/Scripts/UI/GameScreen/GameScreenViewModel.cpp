#include "game/Scripts/UI/GameScreen/GameScreenViewModel.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Loop/Time.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraKeyValueRepository.h"
#include "game/Scripts/Game/Level/ILevelService.h"
#include "game/Scripts/Match/IMatchService.h"

namespace KalvoraGames::Zelvane {

namespace {

std::shared_ptr<MovementPhysicsController> MovementOf(const IAirplaneLogic* airplane) {
    auto physics = airplane != nullptr ? airplane->PhysicsController() : nullptr;
    return physics != nullptr ? physics->MovementController() : nullptr;
}

float TraveledDistanceOf(const IAirplaneLogic& airplane) {
    auto movement = MovementOf(&airplane);
    return movement != nullptr ? movement->TotalTraveledDistance() : 0.0f;
}

bool IsBot(const IAirplaneLogic& airplane) {
    auto pilot = airplane.AirplanePilot();
    return pilot != nullptr && pilot->BotConfig() != nullptr;
}

}  // namespace

GameScreenViewModel::GameScreenViewModel(
    std::shared_ptr<IAirplaneService> airplaneService, std::shared_ptr<IGameLoopService> gameLoopService,
    std::shared_ptr<IMatchService> matchService, std::shared_ptr<ILevelService> levelService,
    std::shared_ptr<IVirtualCameraKeyValueRepository> virtualCameraKeyValueRepository,
    std::shared_ptr<AnalyticsFunnelService> analyticsFunnelService, Command onCheatFinishClicked,
    Command onRestartClicked, Command onBackToMenuClicked)
    : _airplaneService(std::move(airplaneService)),
      _gameLoopService(std::move(gameLoopService)),
      _matchService(std::move(matchService)),
      _virtualCameraKeyValueRepository(std::move(virtualCameraKeyValueRepository)),
      _analyticsFunnelService(std::move(analyticsFunnelService)) {
    _clickThrottleTime = 0.5f;
    _fixedUpdateHandler =
        _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::AirplaneViewService,
                                         [this](float deltaTime) { HandleOnFixedUpdate(deltaTime); });
    _onCheatFinishClicked = std::move(onCheatFinishClicked);
    _onRestartClicked = std::move(onRestartClicked);
    _onBackToMenuClicked = std::move(onBackToMenuClicked);
    _levelName = fmt::format("LEVEL {0}", levelService->PassThroughLevelIndex());
    auto user = _airplaneService->UserPlayer();
    auto movement = MovementOf(user.get());
    _maxUserSpeed = movement != nullptr ? movement->CurrentMaxSpeed() : 0.0f;
    for (const auto& airplane : _airplaneService->GetAirplanesCollectionCopy()) {
        AirplaneLogicCreated(airplane);
    }
}

// The loop holds a handler that calls into this model: a model dropped undisposed must not
// leave it behind.
GameScreenViewModel::~GameScreenViewModel() {
    RemoveFixedUpdate();
}

void GameScreenViewModel::SetDragComponents(KalvoraGames::Zelvane::DragComponent* dragComponent,
                                            KalvoraGames::Zelvane::DebugDragComponent* debugDragComponent) {
    _dragComponent = Engine::Ref<KalvoraGames::Zelvane::DragComponent>(dragComponent);
    _debugDragComponent = Engine::Ref<KalvoraGames::Zelvane::DebugDragComponent>(debugDragComponent);
}

void GameScreenViewModel::BackToMenu() {
    RunThrottled(_onBackToMenuClicked);
}
void GameScreenViewModel::Restart() {
    RunThrottled(_onRestartClicked);
}
void GameScreenViewModel::Finish() {
    RunThrottled(_onCheatFinishClicked);
}

void GameScreenViewModel::RunThrottled(const Command& command) {
    if (IsClickAccepted() && command) {
        command();
    }
}

// The press time is taken for every press, so a run of quick presses keeps being ignored;
// with the first press time at 0, a press in the first 0.5 s of game time is ignored too.
bool GameScreenViewModel::IsClickAccepted() {
    const float now = Engine::Time::time();
    const float previous = _lastTimeClicked;
    _lastTimeClicked = now;
    return now - previous >= _clickThrottleTime;
}

void GameScreenViewModel::AirplaneLogicCreated(const std::shared_ptr<IAirplaneLogic>& airplane) {
    if (airplane == nullptr || !IsBot(*airplane)) {
        return;
    }
    _airplaneWidgetViewModels.Add(
        airplane->PlayerId(),
        std::make_shared<AirplaneWidgetViewModel>(airplane->InterpolatedTransformReference(), _matchService,
                                                  airplane->PlayerId(), _virtualCameraKeyValueRepository));
}

void GameScreenViewModel::AirplaneLogicDisposed(PlayerUniqueId id) {
    _airplaneWidgetViewModels.Remove(id);
}

void GameScreenViewModel::HandleOnFixedUpdate(float) {
    auto user = _airplaneService->UserPlayer();
    if (auto movement = MovementOf(user.get())) {
        _userSpeed.SetValue(movement->CurrentTravelSpeed());
        _levelProgress.SetValue(static_cast<float>(movement->CurrentTrackProgressNormalized()));
        _analyticsFunnelService->SendLevelProgressEvent(_levelProgress.Value());
    } else {
        _userSpeed.SetValue(0.0f);
    }
    const auto& airplanes = _airplaneService->GetAirplanesInner();
    const bool hasUser = RankAirplanes(airplanes);
    // The user's place and the markers' come from one reading of the standings.
    _userPlace.SetValue(hasUser ? _matchService->FindUserAndPlayerPlaces(_markerIds, _markerPlaces)
                                : _matchService->FindUserPlayerPlace());
    UpdateAirplaneWidgetModels(airplanes, hasUser);
}

// The planes of the step from the hindmost to the foremost, planes level on distance in list
// order; with a user plane among them, the bots' ids in that order. Says whether there is a
// user plane.
bool GameScreenViewModel::RankAirplanes(const std::vector<std::shared_ptr<IAirplaneLogic>>& airplanes) {
    bool hasUser = false;
    for (std::size_t i = 0; i < airplanes.size(); ++i) {
        const IAirplaneLogic& airplane = *airplanes[i];
        const auto pilot = airplane.AirplanePilot();
        const bool isBot = pilot != nullptr && pilot->BotConfig() != nullptr;
        hasUser = hasUser || (pilot != nullptr && pilot->IsUser());
        _rankedAirplanes.push_back(
            RankedAirplane{TraveledDistanceOf(airplane), static_cast<std::uint32_t>(i), airplane.PlayerId(), isBot});
    }
    std::sort(_rankedAirplanes.begin(), _rankedAirplanes.end(), [](const auto& a, const auto& b) {
        return a.Distance < b.Distance || (a.Distance == b.Distance && a.Index < b.Index);
    });
    if (hasUser) {
        for (const auto& ranked : _rankedAirplanes) {
            if (ranked.IsBot) {
                _markerIds.push_back(ranked.Id);
            }
        }
        _markerPlaces.resize(_markerIds.size());
    }
    return hasUser;
}

// Markers follow the planes present in this step: new bots get a model, bots gone from the
// race lose theirs, and while there is no user plane (the player's crash until the rebuild)
// every marker goes, so none is made or updated then (it would go in the same step). Models
// are updated (and new ones made) in the order of _rankedAirplanes, with the places read
// before for all of them at once (making a marker moves no plane). The buffers are kept from
// step to step and emptied after use.
void GameScreenViewModel::UpdateAirplaneWidgetModels(
    const std::vector<std::shared_ptr<IAirplaneLogic>>& airplanes, bool hasUser) {
    if (hasUser) {
        UpdateMarkers(airplanes);
    }
    for (const auto& key : _airplaneWidgetViewModels.Keys()) {
        const bool present = std::any_of(_rankedAirplanes.begin(), _rankedAirplanes.end(),
                                         [&key](const auto& ranked) { return ranked.Id == key; });
        if (!hasUser || !present) {
            _goneAirplaneIds.push_back(key);
        }
    }
    _rankedAirplanes.clear();
    _markerIds.clear();
    for (const auto& key : _goneAirplaneIds) {
        AirplaneLogicDisposed(key);
    }
    _goneAirplaneIds.clear();
}

void GameScreenViewModel::UpdateMarkers(const std::vector<std::shared_ptr<IAirplaneLogic>>& airplanes) {
    std::size_t marker = 0;
    for (const auto& ranked : _rankedAirplanes) {
        if (!ranked.IsBot) {
            continue;
        }
        if (!_airplaneWidgetViewModels.TryGetValue(ranked.Id, _marker)) {
            AirplaneLogicCreated(airplanes[ranked.Index]);
            _marker = _airplaneWidgetViewModels.Get(ranked.Id);
        }
        _marker->HandleOnFixedUpdate(_markerPlaces[marker++]);
    }
    _marker.reset();
}

void GameScreenViewModel::OnDispose() {
    if (auto* drag = _dragComponent.Get()) {
        drag->SetState(KalvoraGames::Zelvane::DragComponent::EState::Disabled);
    }
    RemoveFixedUpdate();
    MVVM::BaseViewModel::OnDispose();
}

void GameScreenViewModel::RemoveFixedUpdate() {
    if (_fixedUpdateHandler != nullptr) {
        _gameLoopService->RemoveFixedUpdate(_fixedUpdateHandler);
        _fixedUpdateHandler = nullptr;
    }
}

}  // namespace KalvoraGames::Zelvane
