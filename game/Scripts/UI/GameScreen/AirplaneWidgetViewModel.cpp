/*
 * Turns one plane's world position into a screen position for its marker and carries its place.
 * The camera is looked up once, at construction; each step then projects the position and
 * publishes it, followed by the place.
 */
#include "game/Scripts/UI/GameScreen/AirplaneWidgetViewModel.h"

#include <utility>

#include "engine/Rendering/CameraBrain.h"
#include "engine/Scene/SceneObject.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraKeyValueRepository.h"
#include "game/Scripts/Match/IMatchService.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

namespace {

Engine::Camera* RenderingCamera(IVirtualCameraKeyValueRepository* repository) {
    Engine::CameraBrain* brain = repository != nullptr ? repository->GetVirtualCameraBrain() : nullptr;
    return brain != nullptr ? brain->sceneObject().GetComponent<Engine::Camera>() : nullptr;
}

}  // namespace

// The camera lookup uses the member, since the repository parameter has been moved from by then.
// Members are initialised in declaration order, so _virtualCameraKeyValueRepository has to stay
// declared before _camera.
AirplaneWidgetViewModel::AirplaneWidgetViewModel(
    std::shared_ptr<const ITransformReference> interpolatedTransformReference,
    std::shared_ptr<IMatchService> matchService, PlayerUniqueId playerUniqueId,
    std::shared_ptr<IVirtualCameraKeyValueRepository> virtualCameraKeyValueRepository)
    : _matchService(std::move(matchService)),
      _interpolatedTransformReference(std::move(interpolatedTransformReference)),
      _playerUniqueId(playerUniqueId),
      _virtualCameraKeyValueRepository(std::move(virtualCameraKeyValueRepository)),
      _camera(RenderingCamera(_virtualCameraKeyValueRepository.get())) {}

void AirplaneWidgetViewModel::HandleOnFixedUpdate() {
    HandleOnFixedUpdate(_matchService->FindPlayerPlace(_playerUniqueId));
}

void AirplaneWidgetViewModel::HandleOnFixedUpdate(int place) {
    // Resolved at each step, so a camera destroyed since construction sends the marker off screen.
    const Engine::Camera* camera = _camera.Get();
    if (camera != nullptr && _interpolatedTransformReference != nullptr) {
        const Engine::Vector3 point = camera->WorldToScreenPoint(_interpolatedTransformReference->Position());
        // A point behind the camera projects mirrored onto the screen: keep such markers away.
        _rootPosition.SetValue(point.z > 0.0f ? point : OffScreenPosition);
    } else {
        _rootPosition.SetValue(OffScreenPosition);
    }
    // Published even while the marker is off screen, so the label is current when it comes back.
    _userPlace.SetValue(place);
}

}  // namespace KalvoraGames::Zelvane
