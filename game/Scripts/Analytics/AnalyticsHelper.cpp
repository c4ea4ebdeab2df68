/*
 * Reports sessions from the application's life cycle. RegisterServices must run before SendEvents,
 * which uses the services unchecked, while the pause and quit callbacks test for them because the
 * engine may call them earlier. The play statistics are loaded once in SendEvents and written back
 * on pause and on quit.
 */
#include "game/Scripts/Analytics/AnalyticsHelper.h"

#include <utility>

#include "engine/Core/Console.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "game/Scripts/Analytics/EventsIds.h"
#include "game/Scripts/Analytics/SafeAnalyticsSend.h"

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::AnalyticsHelper)

namespace KalvoraGames::Zelvane {

void AnalyticsHelper::Awake() {
    // Only a root object is marked to survive scene loads; a child lives and dies with its parent.
    if (!sceneObject().transform().parent()) {
        Engine::SceneManager::DontDestroyOnLoad(sceneObject());
    }
}

void AnalyticsHelper::RegisterServices(std::shared_ptr<AnalyticService::IAnalyticsService> analyticsService,
                                       std::shared_ptr<GameInfoDataService> gameInfoDataService) {
    _analyticsService = std::move(analyticsService);
    _gameInfoDataService = std::move(gameInfoDataService);
    // Reads the member, not the parameter, which the move above has left empty.
    _techPerformanceEventSender =
        std::make_shared<AnalyticService::TechPerformanceEventSender>(_analyticsService, std::nullopt);
}

void AnalyticsHelper::SendEvents() {
    // Loading comes first so that the session is counted on top of the stored statistics.
    _gameInfoDataService->Load();
    _gameInfoDataService->IncrementSessionId();
    Engine::Console::Info("AnalyticsHelper SendEvents SessionStart / UserStatus");
    SafeAnalyticsSend(*_analyticsService, EventsIds::SessionStart);
    SafeAnalyticsSend(*_analyticsService, EventsIds::UserStatus);
    // Started without waiting, so SendEvents can return before the sender has finished.
    _techPerformanceEventSender->SendEvents().Forget();
}

void AnalyticsHelper::OnApplicationPause(bool paused) {
    if (!_analyticsService) {
        return;
    }
    if (paused) {
        Engine::Console::Info("AnalyticsHelper OnApplicationPause SendEvent SessionEnd");
        SafeAnalyticsSend(*_analyticsService, EventsIds::SessionEnd);
        if (_gameInfoDataService) {
            _gameInfoDataService->Save();
        }
    } else {
        Engine::Console::Info("AnalyticsHelper OnApplicationPause SendEvent SessionStart");
        SafeAnalyticsSend(*_analyticsService, EventsIds::SessionStart);
    }
}

void AnalyticsHelper::OnApplicationQuit() {
    if (_gameInfoDataService) {
        _gameInfoDataService->Save();
    }
    if (_analyticsService) {
        SafeAnalyticsSend(*_analyticsService, EventsIds::SessionEnd);
    }
}

}  // namespace KalvoraGames::Zelvane
