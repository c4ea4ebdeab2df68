#pragma once

#include <string>

#include "analytics/Core/IEvent.h"
#include "analytics/Core/IFunnelProfile.h"
#include "analytics/Core/OrderedMap.h"

namespace KalvoraGames::AnalyticService {

// A funnel as the service keeps it, with its store of reported steps.
class IRuntimeFunnelProfile : public IFunnelProfile {
public:
    // Step id to index.
    virtual const AttributeMap& StepsIndexPairs() const = 0;
    // True when the event's step was not reported yet (see RuntimeFunnelProfile).
    virtual bool CanSend(const IEvent& event) = 0;
    virtual void Clear() = 0;
};

}  // namespace KalvoraGames::AnalyticService
