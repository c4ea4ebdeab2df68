#pragma once

#include <string>

namespace KalvoraGames::Zelvane {

// The game's onboarding funnel: sends one step of "initial_onboarding" by its step id.
class IAnalyticsFunnelService {
public:
    virtual ~IAnalyticsFunnelService() = default;
    virtual void SendEvent(const std::string& stepId) = 0;
};

}  // namespace KalvoraGames::Zelvane
