/*
 * Holds the authored analytics definitions and turns them into the profile and settings objects
 * that a service takes at construction. Loading fills the fields from JSON through Visit and then
 * resolves each profile's category names against the container's categories. The getters build new
 * objects from those fields on each call, so a caller's changes to a returned profile do not reach
 * the container. Validate is a separate authoring step whose result is kept in two fields that are
 * serialized with the rest.
 */
#include "analytics/Configuration/EventsContainer.h"

#include <unordered_set>

#include "analytics/Core/OrderedSet.h"
#include "engine/Serialization/JsonReader.h"
#include "engine/Serialization/SerializationException.h"

namespace KalvoraGames::AnalyticService {

std::shared_ptr<EventsContainer> EventsContainer::FromJson(const Engine::Json& document,
                                                           const std::string& file) {
    auto container = std::make_shared<EventsContainer>();
    // Linking must follow the read, since it needs both the profiles' category names and the
    // category list filled in.
    Engine::JsonReader(document, file).Read(*container);
    container->LinkCategories(file);
    return container;
}

void EventsContainer::LinkCategories(const std::string& file) {
    for (std::size_t p = 0; p < eventProfiles.size(); ++p) {
        EventProfile& profile = eventProfiles[p];
        // Clearing first lets the links be rebuilt without doubling them.
        profile.categories.clear();
        for (std::size_t c = 0; c < profile.categoryNames.size(); ++c) {
            const std::string& name = profile.categoryNames[c];
            const ParametersCategory* found = nullptr;
            for (const auto& category : categories) {
                if (category.CategoryName() == name) {
                    // With duplicate category names the first one in the list wins.
                    found = &category;
                    break;
                }
            }
            if (!found) {
                // The path uses zero-based positions: the first category of the second profile is
                // reported as "eventProfiles[1].categories[0]".
                throw Engine::SerializationException(
                    file, "eventProfiles[" + std::to_string(p) + "].categories[" + std::to_string(c) + "]",
                    "no category named '" + name + "'");
            }
            // The profile gets its own copy, so the link stays valid when the `categories` vector
            // later grows or changes, but later edits to a category do not show through it.
            profile.categories.push_back(std::make_shared<const ParametersCategory>(*found));
        }
    }
}

std::vector<std::shared_ptr<IEventProfile>> EventsContainer::EventProfiles() const {
    std::unordered_set<std::string> used;
    for (const auto& reference : usedEvents) {
        used.insert(reference.eventId);
    }
    std::vector<std::shared_ptr<IEventProfile>> profiles;
    for (const auto& profile : eventProfiles) {
        // A used id without a matching profile is skipped silently, and a repeated reference does
        // not repeat the profile.
        if (used.contains(profile.eventId)) {
            profiles.push_back(std::make_shared<EventProfile>(profile));
        }
    }
    return profiles;
}

std::vector<std::shared_ptr<IFunnelProfile>> EventsContainer::FunnelProfiles() const {
    std::vector<std::shared_ptr<IFunnelProfile>> profiles;
    for (const auto& profile : funnelProfiles) {
        profiles.push_back(std::make_shared<FunnelProfile>(profile));
    }
    return profiles;
}

std::optional<AnalyticServiceSettings> EventsContainer::Settings() const {
    // The step name goes before the index name here, unlike the order in Visit; all are strings,
    // so a swap would still compile.
    return AnalyticServiceSettings(suppressExceptions, funnelParameter, funnelStepParameter,
                                   funnelIndexParameter);
}

void EventsContainer::Validate(const std::vector<ParametersAttribute>& providers) {
    std::unordered_set<std::string> available;
    for (const auto& provider : providers) {
        available.insert(provider.Parameters.begin(), provider.Parameters.end());
    }
    OrderedSet<std::string> missing;
    for (const auto& profile : eventProfiles) {
        for (const auto& parameter : profile.observableParameters) {
            if (!available.contains(parameter.parameterId)) {
                // The set drops repeats and keeps first-seen order: with only "a" supplied and
                // profiles observing "a", "c" and then "d", "c", the result is "c, d".
                missing.Add(parameter.parameterId);
            }
        }
    }
    _hasNotImplementedParameters = !missing.empty();
    notImplementedParameters.clear();
    for (const auto& id : missing) {
        notImplementedParameters += (notImplementedParameters.empty() ? "" : ", ") + id;
    }
}

void EventsContainer::Visit(Engine::FieldVisitor& v) {
    // These strings are the keys of the stored document, so renaming one cuts off existing data.
    v("suppressExceptions", suppressExceptions);
    v("funnelParameter", funnelParameter);
    v("funnelIndexParameter", funnelIndexParameter);
    v("funnelStepParameter", funnelStepParameter);
    v("usedEvents", usedEvents);
    v("eventProfiles", eventProfiles);
    v("funnelProfiles", funnelProfiles);
    v("categories", categories);
    v("notImplementedParameters", notImplementedParameters);
    v("_hasNotImplementedParameters", _hasNotImplementedParameters);
}

}  // namespace KalvoraGames::AnalyticService
