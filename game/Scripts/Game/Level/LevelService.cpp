/*
 * Loads level scenes and the bootstrap scene one at a time, and answers queries about level
 * numbers and their config rows. The level number being played is shared state: a load sets it,
 * and the restricted indexes are worked out from it on each call by wrapping. Config rows are
 * looked up by the number as given, without wrapping. One flag, held by a scope object for the
 * length of a load, makes the two load methods exclude each other.
 */
#include "game/Scripts/Game/Level/LevelService.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/Loop/Time.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Tasks/Tasks.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Game/Level/LevelNumbers.h"

namespace KalvoraGames::Zelvane {
namespace {

// Clears the in-flight mark however the load ends.
class LoadScope {
public:
    explicit LoadScope(bool& isLoading) : _isLoading(isLoading) { _isLoading = true; }
    ~LoadScope() { _isLoading = false; }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    bool& _isLoading;
};

}  // namespace

LevelService::LevelService(std::shared_ptr<IMaxLevelCountProvider> maxLevelCountProvider,
                           std::shared_ptr<AnalyticService::IAnalyticsService> analyticsService)
    : _maxLevelCountProvider(std::move(maxLevelCountProvider)),
      _analyticsService(std::move(analyticsService)) {}

Engine::Task<> LevelService::LoadLevel(int levelNumber) {
    // Holds the service until the coroutine ends, since the code after the waits still uses its
    // members. Locking the weak pointer gives null instead of throwing when no shared_ptr owns the
    // service.
    const auto keepAlive = weak_from_this().lock();
    if (!TryBeginLoad(fmt::format("level {0}", levelNumber))) {
        co_return;
    }
    // Made only after TryBeginLoad has agreed: a refused call with its own scope would clear the
    // mark of the load still running.
    LoadScope loading(_isLoading);
    const int level = levelNumber <= 0 ? 1 : levelNumber;
    // Set before the scene loads, so code that runs in the new scene already reads the new number.
    _passThroughLevelIndex = level;
    const std::string sceneName = SceneName(Wrapped(level));
    SendEvent("LevelLoadingStart");
    const float startTime = Engine::Time::time();
    co_await *Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Single);
    SendEvent("LevelLoadingEnd", {{"loading_time", Engine::Time::time() - startTime}});
    co_await Engine::Tasks::NextFrame();
    SendEvent("LevelStart");
}

Engine::Task<> LevelService::LoadBootstrap() {
    const auto keepAlive = weak_from_this().lock();
    if (!TryBeginLoad(Bootstrap)) {
        co_return;
    }
    LoadScope loading(_isLoading);
    co_await *Engine::SceneManager::LoadSceneAsync(Bootstrap, Engine::LoadSceneMode::Single);
}

int LevelService::RestrictedLevelIndex() const {
    return Wrapped(_passThroughLevelIndex);
}

int LevelService::PrevRestrictLevelIndex() const {
    // On level 1 this asks for level 0, which counts as 1, so the result is scene 1 and not the
    // last scene.
    return Wrapped(LevelNumbers::Add(_passThroughLevelIndex, -1));
}

int LevelService::NextRestrictedLevelIndex() const {
    return Wrapped(LevelNumbers::Add(_passThroughLevelIndex, 1));
}

const ConfigTables::LevelConfig* LevelService::GetLevelConfig(int levelNumber) const {
    // Levels count from 1 and rows from 0, so level 1 reads row 0 and the row count itself is
    // still a valid level.
    if (levelNumber < 1 || levelNumber > ConfigTables::LevelConfig::CountEntities()) {
        return nullptr;
    }
    return &ConfigTables::LevelConfig::GetEntity(levelNumber - 1);
}

const ConfigTables::EnvironmentConfig* LevelService::GetEnvironmentConfig(int levelNumber) const {
    const ConfigTables::LevelConfig* level = GetLevelConfig(levelNumber);
    return level == nullptr ? nullptr : level->Environment();
}

std::string LevelService::SceneName(int sceneNumber) {
    return fmt::format("{0}_{1:03}", Level, sceneNumber);
}

int LevelService::Wrapped(int levelNumber) const {
    // The error flag is mutable, so this const method can log a bad level count once per service.
    return LevelNumbers::Wrap(levelNumber,
                              LevelNumbers::ValidMaxLevel(MaxLevelIndex(), _maxLevelErrorLogged));
}

bool LevelService::TryBeginLoad(const std::string& what) {
    if (!_isLoading) {
        return true;
    }
    Base::Log::Warning(fmt::format("A scene is still loading: loading {0} is ignored.", what));
    return false;
}

void LevelService::SendEvent(const std::string& id, const AnalyticService::ParameterMap& values) {
    try {
        _analyticsService->SendEvent(id, values, nullptr);
    } catch (const std::exception& error) {
        // Analytics must never stop the game.
        Base::Log::Exception(fmt::format("Analytics event '{0}' was not sent", id), error);
    }
}

}  // namespace KalvoraGames::Zelvane
