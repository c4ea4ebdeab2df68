#pragma once

#include <string>

#include "analytics/Core/IEvent.h"

namespace KalvoraGames::AnalyticService {

// An analytics event with maps of its own.
class Event final : public IEvent {
public:
    Event(std::string id, AnalyticService::EventType type, ParameterMap parameters,
          AttributeMap customAttributes);

    const std::string& Id() const override { return _id; }
    AnalyticService::EventType EventType() const override { return _eventType; }
    const ParameterMap& Parameters() const override { return _parameters; }
    const AttributeMap& CustomAttributes() const override { return _customAttributes; }
    void Merge(const IEvent& event) override;
    void ReformatParameters(IParametersFormatter& parametersFormatter) override;

    // "Analytic Event:\nId: <id>,Parameters:,\n" and one "Key: <key>, Value: <text>\n" line
    // per parameter in order, with the value's default text.
    std::string ToString() const override;
    void AppendText(std::string& text) const override;
    // The service fills an attached event's parameters in here.
    ParameterMap& MutableParameters() { return _parameters; }

private:
    std::string _id;
    AnalyticService::EventType _eventType;
    ParameterMap _parameters;
    AttributeMap _customAttributes;
};

}  // namespace KalvoraGames::AnalyticService
