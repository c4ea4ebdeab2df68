#pragma once

#include <memory>
#include <string>

#include "engine/Assets/SpriteAsset.h"
#include "foundation/MVVM/Runtime/IViewModel.h"
#include "game/Scripts/Game/Level/ILevelService.h"
#include "game/Scripts/UI/SpritesAssetsHolder.h"

namespace KalvoraGames::Zelvane {

// The lobby: the level about to be played, the play, hangar and settings buttons, and the
// level jumps.
class ILobbyScreenViewModel : public virtual MVVM::IViewModel {
public:
    // Read from the level service at every call.
    virtual int CurrentLevelIndex() const = 0;
    virtual void OpenSettings() = 0;
    virtual void OpenShop() = 0;
    virtual void HandleOnClickPlay() = 0;
    virtual const std::string& LevelName() const = 0;
    virtual int LevelIndex() const = 0;
    virtual int RestrictLevelIndex() const = 0;
    virtual int PrevRestrictLevelIndex() const = 0;
    virtual int NextRestrictLevelIndex() const = 0;
    virtual int MaxLevelIndex() const = 0;
    virtual const std::shared_ptr<ILevelService>& LevelService() const = 0;
    // Null until Initialize has loaded it.
    virtual const Zelvane::SpritesAssetsHolder* SpritesAssetsHolder() const = 0;
    virtual void HandleOnClickLoadLevel(int level) = 0;
    virtual void HandleOnClickPrevLoadLevel() = 0;
    virtual void HandleOnClickNextLoadLevel() = 0;
    // The gradient of the level's environment; throws GameException when a row or the
    // sprite is missing.
    virtual std::shared_ptr<Engine::SpriteAsset> GetLevelGradient(int levelIndex) = 0;
};

}  // namespace KalvoraGames::Zelvane
