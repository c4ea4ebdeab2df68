#pragma once

#include <memory>

#include "analytics/Core/IEvent.h"
#include "engine/Events/EventHandle.h"
#include "foundation/Base/Runtime/Initialization/IInitializable.h"

namespace KalvoraGames::AnalyticService {

// An analytics back end that receives finished events.
class IAnalyticsProvider : public virtual Base::IInitializable {
public:
    // Raised after the provider has handled an event, with the provider and the event.
    virtual Engine::EventHandle<IAnalyticsProvider&, const std::shared_ptr<IEvent>&>& OnEventSent() = 0;
    virtual void SendEvent(const std::shared_ptr<IEvent>& event) = 0;
};

}  // namespace KalvoraGames::AnalyticService
