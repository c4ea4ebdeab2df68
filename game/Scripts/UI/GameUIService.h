#pragma once

#include <memory>

#include "game/Scripts/UI/IGameUIService.h"
#include "ui-service/Runtime/Implementation/UIService.h"

namespace KalvoraGames::Zelvane {

// The application's one UI service; makes widgets through their parameterless constructors
// (no widget factory). Bound as IUIService and as IGameUIService to the same object.
class GameUIService final : public UISystem::UIService, public IGameUIService {
public:
    GameUIService(std::shared_ptr<MVVM::IViewLayoutFactory> viewLayoutFactory,
                  std::shared_ptr<MVVM::IViewModelFactory> viewModelFactory,
                  std::shared_ptr<Pooling::IPoolWarmer> poolWarmer, UISystem::UICanvasHolder& canvasHolder)
        : UISystem::UIService(std::move(viewLayoutFactory), std::move(viewModelFactory), std::move(poolWarmer),
                              canvasHolder, nullptr) {}
};

}  // namespace KalvoraGames::Zelvane
