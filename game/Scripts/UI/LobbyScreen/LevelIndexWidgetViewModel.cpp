/*
 * Builds the state of one strip number, resolving both sprites in the constructor so that a
 * missing picture fails before any widget is made for it.
 */
#include "game/Scripts/UI/LobbyScreen/LevelIndexWidgetViewModel.h"

#include "game/Scripts/Game/Level/LevelNumbers.h"
#include "game/Scripts/UI/LobbyScreen/LevelSprites.h"

namespace KalvoraGames::Zelvane {

LevelIndexWidgetViewModel::LevelIndexWidgetViewModel(int index, int maxLevelIndex, bool isCurrentLevel,
                                                     bool isPassedLevel,
                                                     const std::shared_ptr<ILevelService>& levelService,
                                                     const SpritesAssetsHolder* spritesAssetsHolder)
    : _levelIndex(index, ReactiveTypes::TypeDispatchEventMode::ValueChange),
      _rootPosition(Engine::Vector3{}, ReactiveTypes::TypeDispatchEventMode::ValueChange),
      _isCurrentLevel(isCurrentLevel),
      _isPassedLevel(isPassedLevel) {
    // The sprite lookups need a number that has a row, while _levelIndex keeps the unwrapped one
    // for the label. The service must not be null here; a null holder ends in a GameException.
    const int wrapped = LevelNumbers::Wrap(index, maxLevelIndex);
    _levelIcon = LevelSprites::Icon(*levelService, spritesAssetsHolder, wrapped);
    _levelBackground = LevelSprites::Background(*levelService, spritesAssetsHolder, wrapped);
}

}  // namespace KalvoraGames::Zelvane
