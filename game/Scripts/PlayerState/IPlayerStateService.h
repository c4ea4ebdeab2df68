#pragma once

#include "game/Scripts/PlayerState/InventoryData.h"
#include "game/Scripts/PlayerState/LevelData.h"

namespace KalvoraGames::Zelvane {

// The player's saved progress: the level to play, the finish mark and the inventory.
// A read that finds nothing saved saves the default and returns it.
class IPlayerStateService {
public:
    virtual ~IPlayerStateService() = default;

    // The saved LevelId (never wrapped); 1 when nothing is saved.
    virtual int LoadLevelId() = 0;
    // The saved level id wrapped into 1..MaxLevel.
    virtual int LoadRestrictedLevelId() = 0;
    // True from the player's finish until the next level is started; false when nothing is saved.
    virtual bool IsDirtyFinishLevel() = 0;
    // The default plane, owned and current, when nothing is saved.
    virtual InventoryData LoadInventoryData() = 0;
    virtual void SaveInventoryData(const InventoryData& data) = 0;
    virtual void SaveLevelData(const LevelData& data) = 0;
    virtual void SetDirtyFinishLevel(bool value) = 0;
};

}  // namespace KalvoraGames::Zelvane
