#pragma once

#include <memory>

#include "engine/Assets/SpriteAsset.h"
#include "game/Scripts/Game/Level/ILevelService.h"
#include "game/Scripts/UI/SpritesAssetsHolder.h"

namespace KalvoraGames::Zelvane {

// The lobby's sprites of a level number (in 1..row count), read from its level and
// environment rows. A missing holder, row or sprite throws GameException naming the level
// number and the row or sprite key: the lobby cannot show a level it has no picture for.
class LevelSprites {
public:
    LevelSprites() = delete;

    static std::shared_ptr<Engine::SpriteAsset> Icon(const ILevelService& levelService,
                                                     const SpritesAssetsHolder* holder, int levelNumber);
    static std::shared_ptr<Engine::SpriteAsset> Background(const ILevelService& levelService,
                                                           const SpritesAssetsHolder* holder,
                                                           int levelNumber);
    static std::shared_ptr<Engine::SpriteAsset> Gradient(const ILevelService& levelService,
                                                         const SpritesAssetsHolder* holder, int levelNumber);

private:
    static const ConfigTables::EnvironmentConfig& Environment(const ILevelService& levelService,
                                                              int levelNumber);
    static std::shared_ptr<Engine::SpriteAsset> Sprite(const SpritesAssetsHolder* holder,
                                                       const std::string& key, int levelNumber);
};

}  // namespace KalvoraGames::Zelvane
