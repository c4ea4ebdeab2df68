#pragma once

#include <memory>

#include "game/Scripts/GlobalEvents/GlobalEvent.h"
#include "game/Scripts/GlobalEvents/GlobalEventVoid.h"

namespace KalvoraGames::Zelvane {

class IAirplaneLogic;

// The game events hub of a level: how the race and the screens tell the game flow what
// happened. The events are created with the hub and never replaced.
class IGameEvents {
public:
    using AirplaneEvent = GlobalEvent<std::shared_ptr<IAirplaneLogic>>;

    virtual ~IGameEvents() = default;

    // The lobby's play button.
    virtual GlobalEventVoid& PlayInitiated() = 0;
    // Once per crashed plane per fixed step, while collisions are resolved.
    virtual AirplaneEvent& AirplaneCrashed() = 0;
    // The user's plane got its finish place.
    virtual AirplaneEvent& PlayerFinished() = 0;
    // A bot got its finish place.
    virtual AirplaneEvent& BotFinished() = 0;
    // The finish screen's close button.
    virtual GlobalEventVoid& BackToMenuClicked() = 0;
    // The finish screen's next button.
    virtual GlobalEventVoid& GoToNextLevelClicked() = 0;
};

}  // namespace KalvoraGames::Zelvane
