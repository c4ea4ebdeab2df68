#include "analytics/CodeGeneration/ZipEventsContainerConverter.h"

#include "analytics/CodeGeneration/ConstantsClassCodeGenerator.h"
#include "analytics/Core/AnalyticServiceConstants.h"
#include "analytics/Extensions/StringUtils.h"

namespace KalvoraGames::AnalyticService {

namespace {

using Engine::Json;

Json ParameterList(const std::vector<std::string>& ids) {
    Json list = Json::array();
    for (const auto& id : ids) {
        list.push_back(Json{{"parameterId", id}});
    }
    return list;
}

Json EventProfileJson(const ZipEventsContainer::ZipEvent& event, const ZipEventsContainer& tables) {
    std::vector<std::string> observable;
    Json plain = Json::array();
    if (const auto* row = tables.Parameters.Find(event.Id)) {
        for (const auto& id : row->Parameters) {
            if (tables.ObservableParameters.Contains(id)) {
                observable.push_back(id);
            } else {
                plain.push_back(id);
            }
        }
    }
    Json attached = Json::array();
    for (const auto& id : event.AttachedEvents) {
        if (!id.empty()) {
            attached.push_back(Json{{"eventId", id}});
        }
    }
    Json profile;
    profile["eventId"] = event.Id;
    profile["eventType"] = std::string(ToString(event.Type));
    profile["observableParameters"] = ParameterList(observable);
    profile["categories"] = Json::array();
    profile["parameters"] = std::move(plain);
    profile["customAttributes"] =
        Json::array({Json{{"key", "attribution_token"}, {"value", event.AttributionToken}}});
    profile["attachedEvents"] = std::move(attached);
    return profile;
}

std::string Header(const std::string& source, const std::string& body) {
    return "#pragma once\n\n// Generated from " + source +
           " by `analytics_tool`; do not edit.\n\n// clang-format off\n" + body + "\n// clang-format on\n";
}

}  // namespace

std::string ZipEventsContainerConverter::FunnelStepsClassName(const std::string& funnelId) {
    return "FunnelStepsConstants" + StringUtils::ToPascalCase(funnelId);
}

Json ZipEventsContainerConverter::ToContainerJson(const ZipEventsContainer& tables,
                                                  const std::string& generatedFolder) {
    Json document;
    document["suppressExceptions"] = false;
    document["funnelParameter"] = AnalyticServiceConstants::DefaultFunnelParameter;
    document["funnelIndexParameter"] = AnalyticServiceConstants::DefaultFunnelIndexParameter;
    document["funnelStepParameter"] = AnalyticServiceConstants::DefaultFunnelStepParameter;
    Json used = Json::array();
    Json profiles = Json::array();
    for (const auto& [id, event] : tables.Events) {
        used.push_back(Json{{"eventId", id}});
        profiles.push_back(EventProfileJson(event, tables));
    }
    document["usedEvents"] = std::move(used);
    document["eventProfiles"] = std::move(profiles);
    Json funnels = Json::array();
    for (const auto& funnelId : tables.Funnels) {
        Json steps = Json::array();
        if (const auto* rows = tables.FunnelSteps.Find(funnelId)) {
            for (std::size_t i = 0; i < rows->Steps.size(); ++i) {
                steps.push_back(Json{{"index", rows->Indexes[i]}, {"step", rows->Steps[i]}});
            }
        }
        funnels.push_back(
            Json{{"funnelId", funnelId},
                 {"funnelSteps", std::move(steps)},
                 {"constantsFileAsset", generatedFolder + "/" + FunnelStepsClassName(funnelId) + ".h"}});
    }
    document["funnelProfiles"] = std::move(funnels);
    document["categories"] = Json::array();
    return document;
}

std::vector<ZipEventsContainerConverter::GeneratedFile> ZipEventsContainerConverter::IdHeaders(
    const ZipEventsContainer& tables, const std::string& source) {
    std::vector<std::string> eventIds;
    for (const auto& [id, event] : tables.Events) {
        eventIds.push_back(id);
    }
    std::vector<GeneratedFile> files;
    files.push_back(
        {"EventsIds.h", Header(source, ConstantsClassCodeGenerator::Generate("EventsIds", eventIds))});
    files.push_back({"FunnelsIds.h", Header(source, ConstantsClassCodeGenerator::Generate(
                                                        "FunnelsIds", tables.Funnels.Items()))});
    for (const auto& funnelId : tables.Funnels) {
        const std::string className = FunnelStepsClassName(funnelId);
        const auto* rows = tables.FunnelSteps.Find(funnelId);
        files.push_back({className + ".h",
                         Header(source, ConstantsClassCodeGenerator::Generate(
                                            className, rows ? rows->Steps : std::vector<std::string>{}))});
    }
    return files;
}

}  // namespace KalvoraGames::AnalyticService
