/*
 * Stands in for the real level service by keeping one number that both setters write and the four
 * level index getters read, so a test can set the level and see it at once.
 */
#pragma once

#include "game/Scripts/Game/Level/ILevelService.h"

namespace AnalyticsTesting {

// A level service that only knows the level being played.
class FakeLevelService final : public KalvoraGames::Zelvane::ILevelService {
public:
    // There is no range check, so 123 is accepted although the maximum is 3, and the returned task
    // is already finished.
    Engine::Task<> LoadLevel(int levelNumber) override {
        level = levelNumber;
        return Engine::Task<>::CompletedTask();
    }
    Engine::Task<> LoadBootstrap() override { return Engine::Task<>::CompletedTask(); }
    int RestrictedLevelIndex() const override { return level; }
    int PrevRestrictLevelIndex() const override { return level; }
    int NextRestrictedLevelIndex() const override { return level; }
    int PassThroughLevelIndex() const override { return level; }
    void SetPassThroughLevelIndex(int levelNumber) override { level = levelNumber; }
    int MaxLevelIndex() const override { return 3; }
    int MinLevelIndex() const override { return 1; }
    const ConfigTables::LevelConfig* GetLevelConfig(int) const override { return nullptr; }
    const ConfigTables::EnvironmentConfig* GetEnvironmentConfig(int) const override { return nullptr; }

    int level = 1;
};

}  // namespace AnalyticsTesting
