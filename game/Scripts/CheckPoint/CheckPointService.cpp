/*
 * Keeps one restorable snapshot of the race, replaced each time the user's plane passes the next
 * checkpoint. StartGame resets the index, joins the fixed loop and saves the starting state; from
 * then on the handler compares progress with the checkpoint at _checkPointId. FinishGame leaves
 * the loop and drops the snapshot, while Dispose only leaves the loop.
 */
#include "game/Scripts/CheckPoint/CheckPointService.h"

#include <utility>
#include <vector>

#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"

namespace KalvoraGames::Zelvane {

CheckPointService::CheckPointService(std::shared_ptr<IAirplaneService> airplaneService,
                                     std::shared_ptr<ITrackService> trackService,
                                     std::shared_ptr<IGameLoopService> gameLoopService)
    : _airplaneService(std::move(airplaneService)),
      _trackService(std::move(trackService)),
      _gameLoopService(std::move(gameLoopService)) {}

CheckPointService::~CheckPointService() {
    Dispose();
}

void CheckPointService::StartGame() {
    _checkPointId = 0;
    _saveData = SaveData{};
    // A second StartGame without FinishGame would otherwise overwrite the old handler, which could
    // then no longer be removed.
    Unsubscribe();
    _fixedUpdateHandler =
        _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::CheckPointService,
                                         [this](float deltaTime) { HandleOnFixedUpdate(deltaTime); });
    // The race start is the first restore point.
    SaveSnapshot();
}

void CheckPointService::FinishGame() {
    Unsubscribe();
    _saveData = SaveData{};
}

void CheckPointService::Dispose() {
    Unsubscribe();
}

void CheckPointService::Unsubscribe() {
    if (_fixedUpdateHandler != nullptr) {
        _gameLoopService->RemoveFixedUpdate(_fixedUpdateHandler);
        _fixedUpdateHandler = nullptr;
    }
}

void CheckPointService::HandleOnFixedUpdate(float deltaTime) {
    static_cast<void>(deltaTime);
    const auto& checkPoints = _trackService->CheckPoints();
    // After the last checkpoint the index equals the list's size, and the last snapshot stays in
    // place.
    if (_checkPointId >= static_cast<int>(checkPoints.size())) {
        return;
    }
    const auto user = _airplaneService->UserPlayer();
    // With no user plane the index does not move, so the checkpoint is tested again in the next
    // step.
    if (user == nullptr) {
        return;
    }
    const auto physics = user->PhysicsController();
    if (physics == nullptr) {
        return;
    }
    // Distance as a fraction of the track: 450 of 1800 is 0.25. The comparison below is strict, so
    // a checkpoint at 0.25 is passed only beyond that point. Only the next checkpoint is looked
    // at, so the list has to be in ascending order.
    const float progress = physics->TraveledDistance() / static_cast<float>(_trackService->TrackLength());
    // One checkpoint per step at most: a plane that jumped past several passes the next
    // ones in the following steps, each with its own snapshot.
    if (checkPoints[static_cast<std::size_t>(_checkPointId)].PositionNormalized < progress) {
        ++_checkPointId;
        SaveSnapshot();
    }
}

void CheckPointService::SaveSnapshot() {
    // Refilled in place, so that a checkpoint reuses the previous snapshot's storage.
    const auto& airplanes = _airplaneService->GetAirplanesInner();
    auto& items = _saveData.SaveDataItemsCollection;
    // Item i belongs to plane i of GetAirplanesInner; the snapshot stores no other link between
    // them here.
    items.resize(airplanes.size());
    for (std::size_t i = 0; i < airplanes.size(); ++i) {
        SaveDataItem& item = items[i];
        airplanes[i]->SaveData(item.LogicSaveData);
        if (const auto pilot = airplanes[i]->AirplanePilot(); pilot != nullptr) {
            pilot->SaveData(item.PilotSaveData);
        } else {
            // The slot may hold pilot data from an earlier snapshot, which would otherwise be kept
            // for a plane that has no pilot now.
            item.PilotSaveData = PilotSaveData();
        }
    }
}

}  // namespace KalvoraGames::Zelvane
