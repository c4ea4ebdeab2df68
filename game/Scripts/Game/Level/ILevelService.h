#pragma once

#include "engine/Tasks/Task.h"
#include "game/Scripts/Config/EnvironmentConfig.h"
#include "game/Scripts/Config/LevelConfig.h"

namespace KalvoraGames::Zelvane {

// The level being played and the loading of level scenes. Level numbers count from 1
// without bound; scenes and rows are chosen by the number wrapped into 1..MaxLevelIndex.
class ILevelService {
public:
    virtual ~ILevelService() = default;

    // Plays the level: sets PassThroughLevelIndex (a number below 1 counts as 1) and loads
    // its scene in place of every loaded scene.
    virtual Engine::Task<> LoadLevel(int levelNumber) = 0;
    virtual Engine::Task<> LoadBootstrap() = 0;
    // The wrapped numbers of PassThroughLevelIndex, of the level before it and of the next.
    virtual int RestrictedLevelIndex() const = 0;
    virtual int PrevRestrictLevelIndex() const = 0;
    virtual int NextRestrictedLevelIndex() const = 0;
    // The number of the level being played, never wrapped; 0 until first set.
    virtual int PassThroughLevelIndex() const = 0;
    virtual void SetPassThroughLevelIndex(int levelNumber) = 0;
    virtual int MaxLevelIndex() const = 0;
    virtual int MinLevelIndex() const = 0;
    // The level row of a number in 1..row count (table order); nullptr outside.
    virtual const ConfigTables::LevelConfig* GetLevelConfig(int levelNumber) const = 0;
    // The environment of GetLevelConfig's row; nullptr when there is none.
    virtual const ConfigTables::EnvironmentConfig* GetEnvironmentConfig(int levelNumber) const = 0;
};

}  // namespace KalvoraGames::Zelvane
