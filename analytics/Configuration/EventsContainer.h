#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/Configuration/AnalyticServiceSettings.h"
#include "analytics/Configuration/EventProfile.h"
#include "analytics/Configuration/EventReference.h"
#include "analytics/Configuration/FunnelProfile.h"
#include "analytics/Configuration/IEventsContainer.h"
#include "analytics/Configuration/ParametersAttribute.h"
#include "analytics/Configuration/ParametersCategory.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/Serialization/Json.h"

namespace KalvoraGames::AnalyticService {

// The authored analytics definitions: settings, event profiles (only those named in
// `usedEvents` reach the service), funnels and the shared parameter categories.
class EventsContainer final : public IEventsContainer {
public:
    // Reads a container document and links each profile's category names to the container's
    // categories. Throws Engine::SerializationException naming the file and the field for a
    // field of the wrong shape or a category that does not exist.
    static std::shared_ptr<EventsContainer> FromJson(const Engine::Json& document, const std::string& file);

    // The used profiles, in the order of `eventProfiles`.
    std::vector<std::shared_ptr<IEventProfile>> EventProfiles() const override;
    std::vector<std::shared_ptr<IFunnelProfile>> FunnelProfiles() const override;
    // New settings from the authored fields on every call.
    std::optional<AnalyticServiceSettings> Settings() const override;

    const std::vector<ParametersCategory>& ParametersCategories() const { return categories; }
    bool HasNotImplementedParameters() const { return _hasNotImplementedParameters; }

    // The authoring check: the observable parameter ids of every profile that no declared
    // provider supplies, distinct and in profile order, joined with ", " into
    // `notImplementedParameters`.
    void Validate(const std::vector<ParametersAttribute>& providers);

    // Authoring value lists; empty in the running game.
    static std::vector<std::string> GetEventsId() { return {}; }
    static std::vector<std::string> GetAvailableParameters() { return {}; }

    void Visit(Engine::FieldVisitor& v);

    bool suppressExceptions = false;
    std::string funnelParameter = AnalyticServiceConstants::DefaultFunnelParameter;
    std::string funnelIndexParameter = AnalyticServiceConstants::DefaultFunnelIndexParameter;
    std::string funnelStepParameter = AnalyticServiceConstants::DefaultFunnelStepParameter;
    std::vector<EventReference> usedEvents;
    std::vector<EventProfile> eventProfiles;
    std::vector<FunnelProfile> funnelProfiles;
    std::vector<ParametersCategory> categories;
    std::string notImplementedParameters;

private:
    void LinkCategories(const std::string& file);

    bool _hasNotImplementedParameters = false;
};

}  // namespace KalvoraGames::AnalyticService
