#pragma once

#include "analytics/Core/IEvent.h"
#include "analytics/Core/IEventProfile.h"

namespace KalvoraGames::AnalyticService {

// An event profile as the service keeps it, able to check an event against itself.
class IRuntimeEventProfile : public IEventProfile {
public:
    virtual bool CanSend(const IEvent& event) = 0;
};

}  // namespace KalvoraGames::AnalyticService
