#include "analytics/Core/Event.h"

#include <utility>

#include <fmt/format.h>

namespace KalvoraGames::AnalyticService {

Event::Event(std::string id, AnalyticService::EventType type, ParameterMap parameters,
             AttributeMap customAttributes)
    : _id(std::move(id)),
      _eventType(type),
      _parameters(std::move(parameters)),
      _customAttributes(std::move(customAttributes)) {}

void Event::Merge(const IEvent& event) {
    for (const auto& [key, value] : event.Parameters()) {
        _parameters.Set(key, value);
    }
}

void Event::ReformatParameters(IParametersFormatter& parametersFormatter) {
    _parameters = parametersFormatter.Format(_parameters);
}

std::string Event::ToString() const {
    std::string text = "Analytic Event:\nId: " + _id + ",Parameters:,\n";
    for (const auto& [key, value] : _parameters) {
        text += fmt::format("Key: {0}, Value: {1}\n", key, value.ToString());
    }
    return text;
}

}  // namespace KalvoraGames::AnalyticService
