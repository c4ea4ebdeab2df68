/*
 * Checks the events container in the game's content folder against what the code sends. The real
 * asset is loaded through the catalog and store, then used to send events through a full analytics
 * service with a recording provider. Parameter values come from two sources, the ones callers pass
 * and the ids that the parameter providers declare, and together they have to satisfy each event's
 * profile. The funnel steps stored in the asset are checked for number and order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "analytics/Configuration/EventsContainer.h"
#include "analytics/Core/AnalyticsService.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Assets/ContentFolder.h"
#include "game/Scripts/Analytics/AttributionAnalyticsProvider.h"
#include "game/Scripts/Analytics/GameInfoAnalyticsParametersProvider.h"
#include "tests/analytics/Support/AnalyticsFixture.h"

namespace AnalyticsTesting {
namespace {

// The values the game's call sites pass with each event; every other parameter must come
// from a parameter provider.
const std::map<std::string, ParameterMap>& CallerValues() {
    // Static, so it is built once and the returned reference stays valid between calls.
    static const std::map<std::string, ParameterMap> values = {
        {"LevelEnd",
         {{"level_time_real", 1.0f},
          {"first_crush_time", 0.0f},
          {"amount_crushes", 0},
          {"finish_place", 1},
          {"result_final", "win"}}},
        {"LevelTechPerformance",
         {{"timing_id", 0},
          {"median_fps", 60.0f},
          {"min_fps", 60.0f},
          {"max_fps", 60.0f},
          {"median_ram_used", 1.0f},
          {"min_ram_used", 1.0f},
          {"max_ram_used", 1.0f},
          {"ram_available", 1.0f}}},
        {"LevelLoadingEnd", {{"loading_time", 0.5f}}},
        {"Funnel", {{"funnel_id", "initial_onboarding"}, {"step_id", "00_01_install"}, {"index", 1000}}},
        {"RaceEndScreen", {{"action", "screen_view"}}},
    };
    return values;
}

// Every id the game's parameter providers serve, with a stand-in value.
ParameterMap ProvidedValues() {
    ParameterMap values;
    for (const auto& attribute : {DeviceInfoProvider::Attribute(),
                                  KalvoraGames::Zelvane::GameInfoAnalyticsParametersProvider::Attribute()}) {
        // Takes the ids from the providers' own declarations, so an id added there is picked up
        // here without a change.
        for (const auto& id : attribute.Parameters) {
            // One text serves for each id, since the tests look at whether a parameter is present
            // and not at its value.
            values.Add(id, "provided");
        }
    }
    return values;
}

class EventsContainerContentTest : public AnalyticsFixture {
protected:
    // Reads the asset again on each call, so a test that changes its container, as Validate does,
    // leaves the others alone.
    std::shared_ptr<EventsContainer> Load() {
        const std::string content = Engine::ContentFolder::Locate();
        auto catalog = Engine::AssetCatalog::Load(content);
        const auto* entry = catalog.Find("EventsContainer");
        EXPECT_NE(entry, nullptr);
        Engine::AssetStore store(catalog);
        return EventsContainer::FromJson(store.LoadConfigJson("EventsContainer"), catalog.FullPath(*entry));
    }
};

TEST_F(EventsContainerContentTest, EveryEventTheGameSendsResolvesAndCarriesAToken) {
    auto container = Load();
    auto service = std::make_shared<AnalyticsService>(container, nullptr);
    auto log = std::make_shared<std::vector<std::string>>();
    // Receives the events after their profiles have been resolved, which lets the test inspect the
    // final attributes and parameters.
    auto recorder = std::make_shared<RecordingProvider>("recorder", log);
    service->RegisterAnalyticsProvider(recorder);
    // Both providers are registered before Initialize and before the first send.
    service->RegisterParameterProvider(std::make_shared<FakeParametersProvider>(ProvidedValues()));
    ASSERT_TRUE(service->Initialize(nullptr).IsCompletedSuccessfully());

    // Kept by hand: an event newly sent by the game has to be added here, and to CallerValues if
    // its caller passes values.
    const char* sent[] = {"SessionStart", "SessionEnd",           "UserStatus",        "LevelStart",
                          "LevelEnd",     "LevelTechPerformance", "LevelLoadingStart", "LevelLoadingEnd",
                          "Funnel",       "RaceEndScreen"};
    for (const char* id : sent) {
        // Events without an entry are sent with an empty map, so their parameters have to come
        // from the registered provider.
        const auto values = CallerValues().contains(id) ? CallerValues().at(id) : ParameterMap{};
        EXPECT_NO_THROW(service->SendEvent(id, values)) << id;
    }
    // Each send has to reach the recorder once; without this check, a dropped event would go
    // unnoticed in the loop below.
    ASSERT_EQ(recorder->events.size(), std::size(sent));
    for (const auto& event : recorder->events) {
        // Only the presence of the token attribute is checked, not its text.
        EXPECT_TRUE(event->CustomAttributes().ContainsKey(
            Vemtoro::Analytics::AttributionAnalyticsProvider::AttributionTokeAttributeKey))
            << event->Id();
        EXPECT_TRUE(event->Parameters().ContainsKey("event_id")) << event->Id();
    }
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Warning), 0u);
}

TEST_F(EventsContainerContentTest, EveryObservableParameterHasAProvider) {
    auto container = Load();
    // Validate is given the same two declarations that ProvidedValues uses and notes the
    // parameters neither of them covers; the failure message prints that list.
    container->Validate({DeviceInfoProvider::Attribute(),
                         KalvoraGames::Zelvane::GameInfoAnalyticsParametersProvider::Attribute()});
    EXPECT_FALSE(container->HasNotImplementedParameters()) << container->notImplementedParameters;
}

TEST_F(EventsContainerContentTest, TheOnboardingFunnelHasItsTwentyEightSteps) {
    auto funnels = Load()->FunnelProfiles();
    ASSERT_EQ(funnels.size(), 1u);
    EXPECT_EQ(funnels[0]->FunnelId(), "initial_onboarding");
    const auto steps = funnels[0]->FunnelSteps();
    ASSERT_EQ(steps.size(), 28u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The index is stored as text and counts in thousands from one: the first step has "1000"
        // and the 28th "28000", the number the funnel service sends for "03_03_level3_complete".
        EXPECT_EQ(steps[i].index, std::to_string(1000 * (i + 1))) << steps[i].step;
    }
    EXPECT_EQ(steps.front().step, "00_01_install");
    // A step from the middle is checked as well, since the first and last alone would not show two
    // inner steps being swapped.
    EXPECT_EQ(steps[10].step, "01_06_screw_5");
    EXPECT_EQ(steps.back().step, "03_03_level3_complete");
}

}  // namespace
}  // namespace AnalyticsTesting
