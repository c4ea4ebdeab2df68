#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/Camera.h"
#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveProperty.h"
#include "game/Scripts/Airplane/Ids/PlayerUniqueId.h"
#include "game/Scripts/UI/GameScreen/IAirplaneWidgetViewModel.h"

namespace KalvoraGames::Zelvane {

class IMatchService;
class ITransformReference;
class IVirtualCameraKeyValueRepository;

// The marker model of one bot plane. It has no loop of its own: the game screen's model
// steps it in its fixed step.
class AirplaneWidgetViewModel final : public MVVM::BaseViewModel, public IAirplaneWidgetViewModel {
public:
    // Where a marker goes when the plane has no screen point.
    static inline const Engine::Vector3 OffScreenPosition{-1000.0f, -1000.0f, 0.0f};

    // The camera is the one on the object of the repository's camera brain, when there is one.
    AirplaneWidgetViewModel(
        std::shared_ptr<const ITransformReference> interpolatedTransformReference,
        std::shared_ptr<IMatchService> matchService, PlayerUniqueId playerUniqueId,
        std::shared_ptr<IVirtualCameraKeyValueRepository> virtualCameraKeyValueRepository);

    ReactiveTypes::IReactivePropertyReadonly<int>& UserPlace() override { return _userPlace; }
    ReactiveTypes::IReactivePropertyReadonly<Engine::Vector3>& RootPosition() override {
        return _rootPosition;
    }

    // Projects the plane's interpolated position and reads its place.
    void HandleOnFixedUpdate();
    // The same with the place already read (the game screen reads every marker's at once).
    void HandleOnFixedUpdate(int place);

private:
    std::shared_ptr<IMatchService> _matchService;
    std::shared_ptr<const ITransformReference> _interpolatedTransformReference;
    PlayerUniqueId _playerUniqueId;
    std::shared_ptr<IVirtualCameraKeyValueRepository> _virtualCameraKeyValueRepository;
    Engine::Ref<Engine::Camera> _camera;
    ReactiveTypes::ReactiveProperty<int> _userPlace{0, ReactiveTypes::TypeDispatchEventMode::ValueChange};
    ReactiveTypes::ReactiveProperty<Engine::Vector3> _rootPosition{
        OffScreenPosition, ReactiveTypes::TypeDispatchEventMode::ValueChange};
};

}  // namespace KalvoraGames::Zelvane
