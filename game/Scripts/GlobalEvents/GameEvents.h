#pragma once

#include "game/Scripts/GlobalEvents/IGameEvents.h"

namespace KalvoraGames::Zelvane {

// The level scope's game events hub. Listeners are never cleared by the hub: each
// subscriber disposes its own handles.
class GameEvents final : public IGameEvents {
public:
    GlobalEventVoid& PlayInitiated() override { return _playInitiated; }
    AirplaneEvent& AirplaneCrashed() override { return _airplaneCrashed; }
    AirplaneEvent& PlayerFinished() override { return _playerFinished; }
    AirplaneEvent& BotFinished() override { return _botFinished; }
    GlobalEventVoid& BackToMenuClicked() override { return _backToMenuClicked; }
    GlobalEventVoid& GoToNextLevelClicked() override { return _goToNextLevelClicked; }

private:
    GlobalEventVoid _playInitiated;
    AirplaneEvent _airplaneCrashed;
    AirplaneEvent _playerFinished;
    AirplaneEvent _botFinished;
    GlobalEventVoid _backToMenuClicked;
    GlobalEventVoid _goToNextLevelClicked;
};

}  // namespace KalvoraGames::Zelvane
