#pragma once

#include <string>

#include "analytics/Core/EventType.h"
#include "analytics/Core/IParametersFormatter.h"
#include "analytics/Core/OrderedMap.h"
#include "analytics/Core/ParameterMap.h"

namespace KalvoraGames::AnalyticService {

// An analytics event as it travels to the providers.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual const std::string& Id() const = 0;
    virtual AnalyticService::EventType EventType() const = 0;
    virtual const ParameterMap& Parameters() const = 0;
    // Attributes of the event's profile for the providers (the attribution token, say).
    virtual const AttributeMap& CustomAttributes() const = 0;
    // Copies the other event's parameters into this one: a parameter of the same name is
    // overwritten in place, a new one is appended. Custom attributes are not touched.
    virtual void Merge(const IEvent& event) = 0;
    // The parameters become the formatter's result.
    virtual void ReformatParameters(IParametersFormatter& parametersFormatter) = 0;
    // The event's text form (see Event).
    virtual std::string ToString() const = 0;
    // Appends the text form to `text` (a buffer the caller reuses from event to event).
    virtual void AppendText(std::string& text) const { text += ToString(); }
};

}  // namespace KalvoraGames::AnalyticService
