/*
 * Holds the race's followers and advances them from the game loop's fixed update, joined in the
 * constructor and left in Dispose. Callers name a follower by its interface pointer; Find turns
 * that into the held controller or null, and on null the request does nothing. A follower can
 * leave the list in the middle of a step, which shapes the order of the update loop.
 */
#include "game/Scripts/TrackFollower/TrackFollowerService.h"

#include <algorithm>

namespace KalvoraGames::Zelvane {

TrackFollowerService::TrackFollowerService(std::shared_ptr<IGameLoopService> gameLoopService)
    : _gameLoopService(std::move(gameLoopService)) {
    // The callback captures this, so it must be removed before the object goes away; the
    // destructor does so through Dispose.
    _fixedUpdateHandler =
        _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::TrackFollowerService,
                                         [this](float deltaTime) { HandleOnFixedUpdate(deltaTime); });
    _state = EState::Inited;
}

TrackFollowerService::~TrackFollowerService() {
    Dispose();
}

std::shared_ptr<ITrackFollowerController> TrackFollowerService::CreateController(
    std::shared_ptr<TransformReference> transformReference, const TrackFollowerData& trackFollowerData) {
    auto controller =
        std::make_shared<TrackFollowerController>(std::move(transformReference), trackFollowerData);
    // Reached only if the constructor accepted the data; when it throws, the list is unchanged.
    _controllers.push_back(controller);
    return controller;
}

TrackFollowerController* TrackFollowerService::Find(
    const std::shared_ptr<ITrackFollowerController>& controller) const {
    const auto it = std::find_if(_controllers.begin(), _controllers.end(), [&controller](const auto& entry) {
        return entry.get() == controller.get();
    });
    return it == _controllers.end() ? nullptr : it->get();
}

void TrackFollowerService::DestroyController(const std::shared_ptr<ITrackFollowerController>& controller) {
    auto* found = Find(controller);
    if (found == nullptr) {
        return;
    }
    // The erase may drop the list's share of the follower, and the argument may itself refer to a
    // list entry. This copy keeps the object alive for the Dispose below.
    const auto keep = controller;
    std::erase_if(_controllers, [found](const auto& entry) { return entry.get() == found; });
    if (keep->State() != ITrackFollowerController::EState::Disposed) {
        keep->Dispose();
    }
}

void TrackFollowerService::Pause(const std::shared_ptr<ITrackFollowerController>& controller) {
    if (auto* found = Find(controller)) {
        found->Pause();
    }
}

void TrackFollowerService::Play(const std::shared_ptr<ITrackFollowerController>& controller) {
    if (auto* found = Find(controller)) {
        found->Play();
    }
}

void TrackFollowerService::HandleOnFixedUpdate(float deltaTime) {
    // Runs backwards because DestroyController erases during the walk: removing entry 2 of 5
    // shifts only entries 3 and 4, which have already been stepped.
    for (std::size_t i = _controllers.size(); i-- > 0;) {
        auto controller = _controllers[i];
        controller->Simulate(deltaTime);
        if (controller->State() == ITrackFollowerController::EState::Finished &&
            controller->Data().IsDestroyOnFinish) {
            DestroyController(controller);
        }
    }
}

void TrackFollowerService::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    // Set before the followers are released, so a nested call returns at the top.
    _state = EState::Disposed;
    for (const auto& controller : _controllers) {
        controller->Dispose();
    }
    _controllers.clear();
    if (_fixedUpdateHandler != nullptr) {
        _gameLoopService->RemoveFixedUpdate(_fixedUpdateHandler);
        _fixedUpdateHandler = nullptr;
    }
}

}  // namespace KalvoraGames::Zelvane
