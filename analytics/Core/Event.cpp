/*
 * Holds one event's id, type and two maps, lets another event or a formatter change the parameters
 * in place, and writes them out as text.
 */
#include "analytics/Core/Event.h"

#include <utility>

namespace KalvoraGames::AnalyticService {

Event::Event(std::string id, AnalyticService::EventType type, ParameterMap parameters,
             AttributeMap customAttributes)
    : _id(std::move(id)),
      _eventType(type),
      _parameters(std::move(parameters)),
      _customAttributes(std::move(customAttributes)) {}

void Event::Merge(const IEvent& event) {
    // Values are copied, so the other event keeps its own; merging {a: 2, c: 3} into {a: 1, b: 5}
    // gives {a: 2, b: 5, c: 3}.
    for (const auto& [key, value] : event.Parameters()) {
        _parameters.Set(key, value);
    }
}

void Event::ReformatParameters(IParametersFormatter& parametersFormatter) {
    parametersFormatter.Reformat(_parameters);
}

std::string Event::ToString() const {
    std::string text;
    AppendText(text);
    return text;
}

void Event::AppendText(std::string& text) const {
    text += "Analytic Event:\nId: ";
    text += _id;
    text += ",Parameters:,\n";
    for (const auto& [key, value] : _parameters) {
        text += "Key: ";
        text += key;
        text += ", Value: ";
        value.AppendText(text);
        text += '\n';
    }
}

}  // namespace KalvoraGames::AnalyticService
