#include "game/Scripts/Match/MatchService.h"

#include <algorithm>
#include <utility>

#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"

namespace KalvoraGames::Zelvane {

namespace {

float TraveledDistanceOf(const IAirplaneLogic& airplane) {
    const auto physics = airplane.PhysicsController();
    return physics == nullptr ? 0.0f : physics->TraveledDistance();
}

IMatchService::ParticipantInfo MakeInfo(const IAirplaneLogic& airplane, int place, bool hasFinished) {
    IMatchService::ParticipantInfo info;
    if (const auto pilot = airplane.AirplanePilot(); pilot != nullptr) {
        info.BotConfig = pilot->BotConfig();
    }
    info.AirplaneConfigId = airplane.ConfigId();
    info.PlayerUniqueId = airplane.PlayerId();
    info.Place = place;
    info.HasFinished = hasFinished;
    return info;
}

}  // namespace

MatchService::MatchService(std::shared_ptr<IAirplaneService> airplaneService,
                           std::shared_ptr<IGameLoopService> gameLoopService,
                           std::shared_ptr<IGameEvents> gameEvents)
    : _airplaneService(std::move(airplaneService)),
      _gameLoopService(std::move(gameLoopService)),
      _gameEvents(std::move(gameEvents)) {
    _updateHandler = _gameLoopService->AddUpdate(IGameLoopService::EOrderName::MatchService,
                                                 [this](float deltaTime) { HandleOnUpdate(deltaTime); });
    State = EState::Inited;
}

MatchService::~MatchService() {
    Dispose();
}

Engine::Task<> MatchService::Initialize(
    std::shared_ptr<KalvoraGames::Base::IProgressReceiver> progressReceiver) {
    static_cast<void>(progressReceiver);
    return Engine::Task<>::CompletedTask();
}

void MatchService::StartGame() {
    ResetPlaces();
    State = EState::Playing;
}

void MatchService::Dispose() {
    _finishedParticipants.clear();
    if (_updateHandler != nullptr) {
        _gameLoopService->RemoveUpdate(_updateHandler);
        _updateHandler = nullptr;
    }
}

void MatchService::HandleOnUpdate(float deltaTime) {
    static_cast<void>(deltaTime);
    if (State != EState::Playing) {
        return;
    }
    // The finish handlers may change the plane list.
    _airplanesSnapshot.ForEach(_airplaneService->GetAirplanesInner(), [&](const auto& airplane) {
        if (!_airplaneService->IsFinishReached(*airplane)) {
            return;
        }
        // One place per plane: a plane that already has one is not placed again.
        const auto playerId = airplane->PlayerId();
        if (std::any_of(_finishedParticipants.begin(), _finishedParticipants.end(),
                        [&](const ParticipantInfo& info) { return info.PlayerUniqueId == playerId; })) {
            return;
        }
        _finishedParticipants.push_back(
            MakeInfo(*airplane, static_cast<int>(_finishedParticipants.size()) + 1, true));
        const auto pilot = airplane->AirplanePilot();
        if (pilot != nullptr && pilot->IsUser()) {
            _gameEvents->PlayerFinished().Emit(airplane);
        } else {
            _gameEvents->BotFinished().Emit(airplane);
        }
    });
}

std::vector<IMatchService::ParticipantInfo> MatchService::GetStandings() const {
    auto racing = _airplaneService->GetAirplanesCollectionCopy();
    std::sort(racing.begin(), racing.end(),
              [](const auto& a, const auto& b) { return TraveledDistanceOf(*a) > TraveledDistanceOf(*b); });
    std::vector<ParticipantInfo> standings = _finishedParticipants;
    standings.reserve(standings.size() + racing.size());
    for (const auto& airplane : racing) {
        standings.push_back(MakeInfo(*airplane, static_cast<int>(standings.size()) + 1, false));
    }
    return standings;
}

std::optional<IMatchService::ParticipantInfo> MatchService::FindUserPlayerParticipantInfo() const {
    for (auto& info : GetStandings()) {
        if (info.IsUser()) {
            return info;
        }
    }
    return std::nullopt;
}

std::optional<IMatchService::ParticipantInfo> MatchService::FindPlayerParticipantInfo(
    const PlayerUniqueId& playerId) const {
    for (auto& info : GetStandings()) {
        if (info.PlayerUniqueId == playerId) {
            return info;
        }
    }
    return std::nullopt;
}

}  // namespace KalvoraGames::Zelvane
