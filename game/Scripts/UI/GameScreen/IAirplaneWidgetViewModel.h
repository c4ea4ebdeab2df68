#pragma once

#include "engine/Math/Vector3.h"
#include "foundation/MVVM/Runtime/IViewModel.h"
#include "foundation/ReactiveTypes/Runtime/Types/IReactivePropertyReadonly.h"

namespace KalvoraGames::Zelvane {

// A bot's place marker on the game screen.
class IAirplaneWidgetViewModel : public virtual MVVM::IViewModel {
public:
    // The bot's place in the standings; 0 when it has none.
    virtual ReactiveTypes::IReactivePropertyReadonly<int>& UserPlace() = 0;
    // Screen point of the plane (pixels, origin bottom-left); far off screen when the plane is
    // behind the camera or there is no camera.
    virtual ReactiveTypes::IReactivePropertyReadonly<Engine::Vector3>& RootPosition() = 0;
};

}  // namespace KalvoraGames::Zelvane
