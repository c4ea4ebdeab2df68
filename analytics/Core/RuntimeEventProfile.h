#pragma once

#include <string>
#include <vector>

#include "analytics/Core/IRuntimeEventProfile.h"

namespace KalvoraGames::AnalyticService {

// A copy of an event profile, taken once.
class RuntimeEventProfile final : public IRuntimeEventProfile {
public:
    explicit RuntimeEventProfile(const IEventProfile& profile);

    // True when the event's id is the profile's; otherwise throws AnalyticsServiceException
    // "Event profile id <profile id> does not match event id <event id>".
    bool CanSend(const IEvent& event) override;
    AnalyticService::EventType EventType() const override { return _eventType; }
    std::string EventId() const override { return _eventId; }
    std::vector<std::string> Parameters() const override { return _parameters; }
    AttributeMap CustomAttributes() const override { return _customAttributes; }
    std::vector<std::string> AttachedEvents() const override { return _attachedEvents; }

    // The same without copies, for the send path.
    const std::string& Id() const { return _eventId; }
    const std::vector<std::string>& ParameterIds() const { return _parameters; }
    const std::vector<std::string>& AttachedEventIds() const { return _attachedEvents; }
    const AttributeMap& Attributes() const { return _customAttributes; }

private:
    std::string _eventId;
    AnalyticService::EventType _eventType;
    std::vector<std::string> _parameters;
    std::vector<std::string> _attachedEvents;
    AttributeMap _customAttributes;
};

}  // namespace KalvoraGames::AnalyticService
