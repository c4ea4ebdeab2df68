#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Tasks/Waits.h"
#include "game/Scripts/Game/Level/LevelService.h"

namespace Testing {

// The application's level service with its level numbers and rows, except that a level load
// is only recorded: it sets the level being played (a number below 1 counts as 1) and
// completes after `loadFrames` frames, or fails when `failLoads` is set. The loaded scene
// stays as it was.
class RecordingLevelService final : public KalvoraGames::Zelvane::ILevelService {
public:
    explicit RecordingLevelService(std::shared_ptr<KalvoraGames::Zelvane::LevelService> inner)
        : _inner(std::move(inner)) {}

    Engine::Task<> LoadLevel(int levelNumber) override {
        loads.push_back(levelNumber);
        _inner->SetPassThroughLevelIndex(levelNumber < 1 ? 1 : levelNumber);
        for (int i = 0; i < loadFrames; ++i) {
            auto frame = Engine::Tasks::NextFrame();
            co_await frame;
        }
        if (failLoads) {
            throw std::runtime_error("the level scene did not load");
        }
        ++completedLoads;
    }
    Engine::Task<> LoadBootstrap() override { return Engine::Task<>::CompletedTask(); }
    int RestrictedLevelIndex() const override { return _inner->RestrictedLevelIndex(); }
    int PrevRestrictLevelIndex() const override { return _inner->PrevRestrictLevelIndex(); }
    int NextRestrictedLevelIndex() const override { return _inner->NextRestrictedLevelIndex(); }
    int PassThroughLevelIndex() const override { return _inner->PassThroughLevelIndex(); }
    void SetPassThroughLevelIndex(int levelNumber) override { _inner->SetPassThroughLevelIndex(levelNumber); }
    int MaxLevelIndex() const override { return _inner->MaxLevelIndex(); }
    int MinLevelIndex() const override { return _inner->MinLevelIndex(); }
    const ConfigTables::LevelConfig* GetLevelConfig(int levelNumber) const override {
        return _inner->GetLevelConfig(levelNumber);
    }
    const ConfigTables::EnvironmentConfig* GetEnvironmentConfig(int levelNumber) const override {
        return _inner->GetEnvironmentConfig(levelNumber);
    }

    // The level numbers asked for, in order.
    std::vector<int> loads;
    int completedLoads = 0;
    int loadFrames = 1;
    bool failLoads = false;

private:
    std::shared_ptr<KalvoraGames::Zelvane::LevelService> _inner;
};

}  // namespace Testing
