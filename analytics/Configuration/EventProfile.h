#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/Configuration/EventReference.h"
#include "analytics/Configuration/Parameter.h"
#include "analytics/Configuration/ParametersCategory.h"
#include "analytics/Core/IEventProfile.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::AnalyticService {

// The authored definition of one event. In the container file its categories are named
// ("categories": ["Device"]); the container links the names to its own categories.
class EventProfile final : public IEventProfile {
public:
    struct CustomAttribute {
        std::string key;
        std::string value;

        void Visit(Engine::FieldVisitor& v) {
            v("key", key);
            v("value", value);
        }
    };

    EventProfile() = default;
    // For tools: the attribute map becomes the pair list, the attached ids references.
    EventProfile(std::string eventId, AnalyticService::EventType eventType,
                 std::vector<Parameter> observableParameters,
                 std::vector<std::shared_ptr<const ParametersCategory>> categories,
                 std::vector<std::string> parameters, const AttributeMap& customAttributes,
                 const std::vector<std::string>& attachedEvents);

    AnalyticService::EventType EventType() const override { return eventType; }
    std::string EventId() const override { return eventId; }
    // Observable ids, then each category's ids, then the plain ids; repeats stay.
    std::vector<std::string> Parameters() const override;
    AttributeMap CustomAttributes() const override;
    std::vector<std::string> AttachedEvents() const override;

    void Visit(Engine::FieldVisitor& v);

    std::string eventId;
    AnalyticService::EventType eventType = AnalyticService::EventType::Generic;
    std::vector<Parameter> observableParameters;
    std::vector<std::shared_ptr<const ParametersCategory>> categories;
    std::vector<std::string> parameters;
    std::vector<CustomAttribute> customAttributes;
    std::vector<EventReference> attachedEvents;
    // The authored category names, linked into `categories` by the container.
    std::vector<std::string> categoryNames;
};

}  // namespace KalvoraGames::AnalyticService
