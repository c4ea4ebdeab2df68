/*
 * Finds a level's pictures in two steps: a config row gives a sprite key, and the key is looked up
 * in the sprites holder. Icons take their key from the level row, backgrounds and gradients from
 * the environment row. Nothing is cached, so each call repeats the lookup, and either step throws
 * instead of returning null.
 */
#include "game/Scripts/UI/LobbyScreen/LevelSprites.h"

#include <fmt/format.h>

#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

// The number is used as given, so a caller whose number may run past the last row has to wrap it
// first, as LevelIndexWidgetViewModel does.
std::shared_ptr<Engine::SpriteAsset> LevelSprites::Icon(const ILevelService& levelService,
                                                        const SpritesAssetsHolder* holder, int levelNumber) {
    const auto* level = levelService.GetLevelConfig(levelNumber);
    if (level == nullptr) {
        throw GameException(fmt::format("Level {0}: there is no LevelConfig row", levelNumber));
    }
    return Sprite(holder, level->WidgetLevelIconKey(), levelNumber);
}

std::shared_ptr<Engine::SpriteAsset> LevelSprites::Background(const ILevelService& levelService,
                                                              const SpritesAssetsHolder* holder,
                                                              int levelNumber) {
    return Sprite(holder, Environment(levelService, levelNumber).WidgetLevelBackgroundKey(), levelNumber);
}

std::shared_ptr<Engine::SpriteAsset> LevelSprites::Gradient(const ILevelService& levelService,
                                                            const SpritesAssetsHolder* holder,
                                                            int levelNumber) {
    return Sprite(holder, Environment(levelService, levelNumber).GradientKey(), levelNumber);
}

// Turns a null row into an exception, which lets Background and Gradient read a key from the
// result without a check of their own.
const ConfigTables::EnvironmentConfig& LevelSprites::Environment(const ILevelService& levelService,
                                                                 int levelNumber) {
    const auto* environment = levelService.GetEnvironmentConfig(levelNumber);
    if (environment == nullptr) {
        throw GameException(fmt::format("Level {0}: there is no EnvironmentConfig row", levelNumber));
    }
    return *environment;
}

std::shared_ptr<Engine::SpriteAsset> LevelSprites::Sprite(const SpritesAssetsHolder* holder,
                                                          const std::string& key, int levelNumber) {
    // A null holder and an unknown key share one failure and one message, so an error naming a
    // sprite can also mean that the holder was not loaded yet.
    auto sprite = holder == nullptr ? nullptr : holder->FindSprite(key);
    if (sprite == nullptr) {
        throw GameException(
            fmt::format("Level {0}: the sprites holder has no sprite '{1}'", levelNumber, key));
    }
    return sprite;
}

}  // namespace KalvoraGames::Zelvane
