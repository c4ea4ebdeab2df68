#pragma once

#include <string>
#include <string_view>

namespace KalvoraGames::Zelvane {

// The text of a refused state change of the race's animation controllers:
// "Can set Playing EState of TrackFollowerController only from Inited and Paused 'EState'!
// Current state:'Finished'".
class StateChangeMessage {
public:
    StateChangeMessage() = delete;

    static std::string Format(std::string_view targetState, std::string_view className,
                              std::string_view allowedFirst, std::string_view allowedSecond,
                              std::string_view currentState);
};

}  // namespace KalvoraGames::Zelvane
