/*
 * Resolves each analytics parameter when it is asked for: GetValue compares the key with a fixed
 * set of ids and reads the value from the play statistics, the level service, the engine clock or
 * the application. Nothing is cached, so two requests can give different values. ParametersId
 * lists the ids, and Attribute hands out the same list.
 */
#include "game/Scripts/Analytics/GameInfoAnalyticsParametersProvider.h"

#include <fmt/format.h>

#include <utility>

#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "engine/Core/TypeName.h"
#include "engine/Loop/Application.h"
#include "engine/Loop/Time.h"

namespace KalvoraGames::Zelvane {

using AnalyticService::ParameterValue;

std::vector<std::string> GameInfoAnalyticsParametersProvider::ParametersId() const {
    // Each id here needs its own branch in GetValue; an id without one would end in the exception
    // there.
    return {"app_version_install", "soft_balance", "total_playtime", "session_time", "level_id",
            "session_id",          "max_level",    "event_id"};
}

ParameterValue GameInfoAnalyticsParametersProvider::GetValue(const std::string& key) {
    const bool hasGameInfo = _gameInfoDataService != nullptr;
    if (key == "session_id") {
        return hasGameInfo ? ParameterValue(_gameInfoDataService->GetSessionId()) : ParameterValue();
    }
    if (key == "soft_balance") {
        return 0;
    }
    if (key == "max_level") {
        return hasGameInfo ? ParameterValue(_gameInfoDataService->MaxLevel()) : ParameterValue();
    }
    if (key == "total_playtime") {
        return hasGameInfo ? ParameterValue(_gameInfoDataService->GetTotalPlaytime()) : ParameterValue();
    }
    if (key == "level_id") {
        const auto levelService = _levelService.lock();
        // The width of 2 is a minimum: index 3 gives "03" and 120 gives "120". A level service
        // that has gone gives an empty string, not a null value.
        return levelService ? fmt::format("{:02}", levelService->PassThroughLevelIndex()) : std::string();
    }
    if (key == "event_id") {
        // Reading this id has a side effect: GetEventId counts up with each call, so a second read
        // for the same event would use up another number.
        return hasGameInfo ? ParameterValue(_gameInfoDataService->GetEventId()) : ParameterValue();
    }
    if (key == "session_time") {
        return Engine::Time::unscaledTime();
    }
    if (key == "app_version_install") {
        return Engine::Application::version();
    }
    throw AnalyticService::AnalyticsServiceException("Parameters provider " + Engine::RuntimeTypeName(*this) +
                                                     ", not contains value for key: " + key);
}

void GameInfoAnalyticsParametersProvider::RegisterServices(
    std::shared_ptr<ILevelService> levelService, std::shared_ptr<GameInfoDataService> gameInfoDataService) {
    // Stored in a weak pointer, so this provider does not keep the level service alive.
    _levelService = levelService;
    _gameInfoDataService = std::move(gameInfoDataService);
}

AnalyticService::ParametersAttribute GameInfoAnalyticsParametersProvider::Attribute() {
    // A temporary provider is enough, because ParametersId returns a constant list and uses no
    // service.
    return {GameInfoAnalyticsParametersProvider().ParametersId()};
}

}  // namespace KalvoraGames::Zelvane
