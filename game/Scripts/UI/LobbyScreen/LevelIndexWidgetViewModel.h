#pragma once

#include <memory>

#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveProperty.h"
#include "game/Scripts/Game/Level/ILevelService.h"
#include "game/Scripts/UI/LobbyScreen/ILevelIndexWidgetViewModel.h"
#include "game/Scripts/UI/SpritesAssetsHolder.h"

namespace KalvoraGames::Zelvane {

// A level number of the strip with the icon of its level row and the background of its
// environment, both taken for the number wrapped into 1..maxLevelIndex. Throws
// GameException (naming the level and the row or sprite) when a row or sprite is missing.
class LevelIndexWidgetViewModel final : public MVVM::BaseViewModel, public ILevelIndexWidgetViewModel {
public:
    LevelIndexWidgetViewModel(int index, int maxLevelIndex, bool isCurrentLevel, bool isPassedLevel,
                              const std::shared_ptr<ILevelService>& levelService,
                              const SpritesAssetsHolder* spritesAssetsHolder);

    ReactiveTypes::IReactivePropertyReadonly<int>& LevelIndex() override { return _levelIndex; }
    ReactiveTypes::IReactivePropertyReadonly<Engine::Vector3>& RootPosition() override {
        return _rootPosition;
    }
    bool IsCurrentLevel() const override { return _isCurrentLevel; }
    bool IsPassedLevel() const override { return _isPassedLevel; }
    const std::shared_ptr<Engine::SpriteAsset>& LevelIcon() const override { return _levelIcon; }
    const std::shared_ptr<Engine::SpriteAsset>& LevelBackground() const override { return _levelBackground; }

private:
    ReactiveTypes::ReactiveProperty<int> _levelIndex;
    ReactiveTypes::ReactiveProperty<Engine::Vector3> _rootPosition;
    bool _isCurrentLevel;
    bool _isPassedLevel;
    std::shared_ptr<Engine::SpriteAsset> _levelIcon;
    std::shared_ptr<Engine::SpriteAsset> _levelBackground;
};

}  // namespace KalvoraGames::Zelvane
