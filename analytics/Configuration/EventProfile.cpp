/*
 * Converts between the form an event definition is stored in and the plain ids and map that its
 * interface returns. The getters build a fresh result on each call, so later changes to the public
 * fields show up in the next call. Categories exist twice, as linked objects and as names:
 * Parameters reads the objects, while Visit handles only the names.
 */
#include "analytics/Configuration/EventProfile.h"

#include <utility>

namespace KalvoraGames::AnalyticService {

EventProfile::EventProfile(std::string eventId, AnalyticService::EventType eventType,
                           std::vector<Parameter> observableParameters,
                           std::vector<std::shared_ptr<const ParametersCategory>> categories,
                           std::vector<std::string> parameters, const AttributeMap& customAttributes,
                           const std::vector<std::string>& attachedEvents)
    : eventId(std::move(eventId)),
      eventType(eventType),
      observableParameters(std::move(observableParameters)),
      categories(std::move(categories)),
      parameters(std::move(parameters)) {
    for (const auto& [key, value] : customAttributes) {
        this->customAttributes.push_back({key, value});
    }
    for (const auto& id : attachedEvents) {
        this->attachedEvents.push_back({id});
    }
    // Derives the names from the objects so that a profile built in code can be written out. It
    // reads the member because the argument has been moved from. Null categories get no name but
    // stay in the list, hence the check in Parameters.
    for (const auto& category : this->categories) {
        if (category) {
            categoryNames.push_back(category->CategoryName());
        }
    }
}

std::vector<std::string> EventProfile::Parameters() const {
    std::vector<std::string> ids;
    for (const auto& parameter : observableParameters) {
        ids.push_back(parameter.parameterId);
    }
    for (const auto& category : categories) {
        if (category) {
            for (const auto& parameter : category->Parameters()) {
                ids.push_back(parameter.parameterId);
            }
        }
    }
    ids.insert(ids.end(), parameters.begin(), parameters.end());
    return ids;
}

AttributeMap EventProfile::CustomAttributes() const {
    AttributeMap map;
    for (const auto& attribute : customAttributes) {
        map.Add(attribute.key, attribute.value);
    }
    return map;
}

std::vector<std::string> EventProfile::AttachedEvents() const {
    std::vector<std::string> ids;
    ids.reserve(attachedEvents.size());
    for (const auto& reference : attachedEvents) {
        ids.push_back(reference.eventId);
    }
    return ids;
}

void EventProfile::Visit(Engine::FieldVisitor& v) {
    v("eventId", eventId);
    v("eventType", eventType,
      {{AnalyticService::EventType::Generic, "Generic"}, {AnalyticService::EventType::Funnel, "Funnel"}});
    v("observableParameters", observableParameters);
    // Reading fills only the names; until they are linked, Parameters leaves out the ids of those
    // categories.
    v("categories", categoryNames);
    v("parameters", parameters);
    v("customAttributes", customAttributes);
    v("attachedEvents", attachedEvents);
}

}  // namespace KalvoraGames::AnalyticService
