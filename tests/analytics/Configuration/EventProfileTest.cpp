/*
 * Checks the configured form of events and funnels: the lists an event profile builds from its
 * parts, the pairs a funnel profile makes from two arrays, and the container that is read from
 * JSON and links them. Most container tests start from one small document and alter a field in
 * their own copy. They cover the filter for used events, the default settings, errors that carry a
 * JSON path, and the comparison of observable parameters with those that providers declare.
 */
#include "analytics/Configuration/EventProfile.h"

#include <gtest/gtest.h>

#include "analytics/Configuration/EventsContainer.h"
#include "analytics/Configuration/FunnelProfile.h"
#include "engine/Serialization/SerializationException.h"
#include "tests/analytics/Support/AnalyticsFixture.h"

namespace AnalyticsTesting {
namespace {

TEST(EventProfileTest, ParametersListObservableThenCategoriesThenPlainIdsKeepingRepeats) {
    auto category =
        std::make_shared<const ParametersCategory>(ParametersCategory{"Device", {{"c1"}, {"c2"}, {"c3"}}});
    // o1 is given both as an observable parameter and as a plain id and comes back twice, so code
    // that uses this list has to cope with repeats.
    EventProfile profile("E", EventType::Generic, {{"o1"}, {"o2"}}, {category}, {"p1", "o1"}, {}, {});
    EXPECT_EQ(profile.Parameters(), (std::vector<std::string>{"o1", "o2", "c1", "c2", "c3", "p1", "o1"}));
}

TEST(EventProfileTest, AttributesAndAttachedEventsComeBackInAuthoredOrder) {
    EventProfile profile("E", EventType::Generic, {}, {}, {}, AttributeMap{{"b", "2"}, {"a", "1"}},
                         {"X", "Y"});
    EXPECT_EQ(profile.CustomAttributes(), (AttributeMap{{"b", "2"}, {"a", "1"}}));
    EXPECT_EQ(profile.AttachedEvents(), (std::vector<std::string>{"X", "Y"}));
    // The stored list accepts a second "a"; the duplicate comes to light only when
    // CustomAttributes() is called.
    profile.customAttributes.push_back({"a", "again"});
    EXPECT_THROW(profile.CustomAttributes(), Engine::ArgumentException);
}

TEST(FunnelProfileTest, BuildsPairsFromParallelArraysAndRefusesUnequalLengths) {
    FunnelProfile funnel("f", std::vector<std::string>{"s1", "s2"}, std::vector<std::string>{"10", "20"});
    // A pair holds the index first and the step second, the reverse of the constructor's argument
    // order.
    EXPECT_EQ(funnel.FunnelSteps(), (std::vector<StepIndexPair>{{"10", "s1"}, {"20", "s2"}}));
    // Without a steps array there are no pairs, and the single index is not treated as a length
    // mismatch.
    EXPECT_TRUE(FunnelProfile("f", std::nullopt, std::vector<std::string>{"1"}).FunnelSteps().empty());
    try {
        FunnelProfile("f", std::vector<std::string>{"a", "b"}, std::vector<std::string>{"1", "2", "3"});
        // Reached only if the constructor accepts two steps with three indexes; without it the
        // test would then pass unnoticed.
        FAIL() << "no error";
    } catch (const Engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Funnel steps and indexes arrays must have the same length.");
    }
}

// usedEvents lists B before A while the profiles run A, Unused, B, so a result in profile order
// can be told from one in usage order. Profile A refers to its category by name, which loading has
// to resolve to the Common entry.
Engine::Json ContainerDocument() {
    return Engine::Json::parse(R"({
        "usedEvents": [{"eventId": "B"}, {"eventId": "A"}],
        "categories": [{"name": "Common", "parameters": [{"parameterId": "c"}]}],
        "eventProfiles": [
            {"eventId": "A", "eventType": "Generic", "observableParameters": [{"parameterId": "o"}],
             "categories": ["Common"], "parameters": ["p"]},
            {"eventId": "Unused"},
            {"eventId": "B", "eventType": "Funnel"}
        ],
        "funnelProfiles": [{"funnelId": "f", "funnelSteps": [{"index": "1", "step": "s"}]}]
    })");
}

TEST(EventsContainerTest, ListsOnlyUsedProfilesInProfileOrderWithLinkedCategories) {
    auto container = EventsContainer::FromJson(ContainerDocument(), "test.json");
    auto profiles = container->EventProfiles();
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0]->EventId(), "A");
    EXPECT_EQ(profiles[0]->Parameters(), (std::vector<std::string>{"o", "c", "p"}));
    EXPECT_EQ(profiles[1]->EventId(), "B");
    EXPECT_EQ(profiles[1]->EventType(), EventType::Funnel);
    ASSERT_EQ(container->FunnelProfiles().size(), 1u);
    EXPECT_EQ(container->FunnelProfiles()[0]->FunnelSteps(), (std::vector<StepIndexPair>{{"1", "s"}}));
}

TEST(EventsContainerTest, SettingsDefaultToTheStandardFunnelNames) {
    // An empty object is a valid document: the settings are still created and filled with
    // defaults.
    auto settings = EventsContainer::FromJson(Engine::Json::object(), "empty.json")->Settings();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->SuppressExceptions());
    EXPECT_EQ(settings->FunnelEvenParameter(), "funnel_id");
    EXPECT_EQ(settings->FunnelEventStepParameter(), "step_id");
    EXPECT_EQ(settings->FunnelEventIndexParameter(), "index");
}

TEST(EventsContainerTest, AnUnknownCategoryIsReportedWithFileAndField) {
    auto document = ContainerDocument();
    // The unknown name comes second, so the reported path has to end in categories[1].
    document["eventProfiles"][0]["categories"] = {"Common", "Missing"};
    try {
        EventsContainer::FromJson(document, "defs.json");
        FAIL() << "no error";
    } catch (const Engine::SerializationException& error) {
        EXPECT_STREQ(error.what(), "defs.json: eventProfiles[0].categories[1]: no category named 'Missing'");
    }
}

TEST(EventsContainerTest, ValidationNamesObservableParametersNoProviderDeclares) {
    auto document = ContainerDocument();
    // Profile 1 is Unused, which usedEvents does not mention, yet its x is reported below:
    // validation also covers profiles that are not in use.
    document["eventProfiles"][1]["observableParameters"] = {{{"parameterId", "x"}}, {{"parameterId", "o"}}};
    auto container = EventsContainer::FromJson(document, "test.json");
    container->Validate({ParametersAttribute{{"o"}}});
    EXPECT_TRUE(container->HasNotImplementedParameters());
    EXPECT_EQ(container->notImplementedParameters, "x");
    container->Validate({ParametersAttribute{{"o", "x"}}});
    EXPECT_FALSE(container->HasNotImplementedParameters());
    EXPECT_EQ(container->notImplementedParameters, "");
    // Each call replaces the previous result. With no provider at all, o is listed once although
    // both A and Unused ask for it.
    container->Validate({});
    EXPECT_EQ(container->notImplementedParameters, "o, x");
}

}  // namespace
}  // namespace AnalyticsTesting
