/*
 * Keeps a controller for each plane's engine sound and forwards the frame update to it. The
 * constructor joins the game loop, CreateController adds to the list that the update walks, and
 * DisposeController takes one out and ends it. Dispose empties the list through that same path,
 * then leaves the loop.
 */
#include "game/Scripts/Airplane/Sounds/AirplaneSoundService.h"

#include <algorithm>

#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

AirplaneSoundService::AirplaneSoundService(std::shared_ptr<Audio::IAudioService> audioService,
                                           std::shared_ptr<IGameLoopService> gameLoopService,
                                           std::shared_ptr<AirplaneSoundsConfig> soundsConfig)
    : _audioService(std::move(audioService)),
      _gameLoopService(std::move(gameLoopService)),
      _soundsConfig(std::move(soundsConfig)) {
    // The callback holds a bare this, so it must be removed before the object dies; the destructor
    // sees to that through Dispose.
    _updateHandler = _gameLoopService->AddUpdate(IGameLoopService::EOrderName::AirplaneSoundService,
                                                 [this](float deltaTime) { HandleOnUpdate(deltaTime); });
}

AirplaneSoundService::~AirplaneSoundService() {
    Dispose();
}

std::shared_ptr<IAirplaneSoundController> AirplaneSoundService::CreateController(
    AirplaneConfigId configId, std::shared_ptr<IAirplanePilot> airplanePilot,
    std::shared_ptr<SpeedReference> speedReference,
    std::shared_ptr<const ITransformReference> transformReference) {
    // If the constructor throws, the list stays untouched, as the push comes after it.
    auto controller = std::make_shared<AirplaneSoundController>(
        configId, std::move(airplanePilot), std::move(speedReference), std::move(transformReference),
        _audioService, _soundsConfig);
    _controllers.push_back(controller);
    return controller;
}

void AirplaneSoundService::DisposeController(const std::shared_ptr<IAirplaneSoundController>& controller) {
    if (controller == nullptr) {
        return;
    }
    const auto found =
        std::find_if(_controllers.begin(), _controllers.end(),
                     [&controller](const auto& entry) { return entry.get() == controller.get(); });
    if (found == _controllers.end()) {
        return;
    }
    // This copy keeps the controller alive after its list entry is erased, until its Dispose has
    // returned.
    const auto keep = *found;
    _controllers.erase(found);
    keep->Dispose();
}

void AirplaneSoundService::HandleOnUpdate(float deltaTime) {
    // The list must not change during this walk: adding or erasing would invalidate the loop's
    // iterators.
    for (const auto& controller : _controllers) {
        controller->HandleOnUpdate(deltaTime);
    }
}

void AirplaneSoundService::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // Walks a copy because DisposeController erases from _controllers.
    const auto controllers = _controllers;
    for (const auto& controller : controllers) {
        DisposeController(controller);
    }
    Log::Assert(_controllers.empty());
    if (_updateHandler != nullptr) {
        _gameLoopService->RemoveUpdate(_updateHandler);
        _updateHandler.reset();
    }
}

}  // namespace KalvoraGames::Zelvane
