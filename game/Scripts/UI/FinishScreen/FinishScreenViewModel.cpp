/*
 * Serves the finish dialogue by reading the place from the match service and turning its commands
 * into game events. Construction already sends a screen report, so building a model counts as
 * showing the dialogue. Both commands only emit an event, and what happens next is up to the
 * listeners.
 */
#include "game/Scripts/UI/FinishScreen/FinishScreenViewModel.h"

#include <utility>

#include "engine/DI/TypeRegistry.h"
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/Analytics/EventsIds.h"
#include "game/Scripts/Analytics/SafeAnalyticsSend.h"
#include "game/Scripts/Cheats/IFeatureToggleConfig.h"
#include "game/Scripts/GlobalEvents/IGameEvents.h"
#include "game/Scripts/Match/IMatchService.h"

namespace KalvoraGames::Zelvane {

FinishScreenViewModel::FinishScreenViewModel(
    std::shared_ptr<IMatchService> matchService, std::shared_ptr<IGameEvents> gameEvents,
    std::shared_ptr<IFeatureToggleConfig> featureToggleConfig,
    std::shared_ptr<AnalyticService::IAnalyticsService> analyticsService,
    std::shared_ptr<AnalyticsFunnelService> analyticsFunnelService)
    : _matchService(std::move(matchService)),
      _gameEvents(std::move(gameEvents)),
      _featureToggleConfig(std::move(featureToggleConfig)),
      _analyticsService(std::move(analyticsService)),
      _analyticsFunnelService(std::move(analyticsFunnelService)) {
    // Reads the member, because the parameter was moved from in the initialiser list.
    SafeAnalyticsSend(*_analyticsService, EventsIds::RaceEndScreen, {{"action", "screen_view"}});
}

int FinishScreenViewModel::UserPlace() const {
    const auto info = _matchService->FindUserPlayerParticipantInfo();
    // The dialogue prints this number as it stands, so a missing entry shows as "0".
    return info ? info->Place : 0;
}

void FinishScreenViewModel::BackToMenu() {
    _gameEvents->BackToMenuClicked().Emit();
}

void FinishScreenViewModel::LaunchNextLevel() {
    // Both reports are made before the event, ahead of whatever its listeners do.
    SafeAnalyticsSend(*_analyticsService, EventsIds::RaceEndScreen, {{"action", "next"}});
    _analyticsFunnelService->SendEventPressNextButton();
    _gameEvents->GoToNextLevelClicked().Emit();
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_DI_REGISTER_TYPE(KalvoraGames::Zelvane::FinishScreenViewModel)
