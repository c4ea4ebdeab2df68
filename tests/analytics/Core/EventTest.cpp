/*
 * Exercises an event on its own, without the service: its text form, merging and reformatting, the
 * last two of which change its parameters in place. It then tests the run-time profiles that
 * decide whether an event may be sent. For funnels, asking and recording are separate steps:
 * CanSend only answers, MarkSent records a step and Clear forgets it again.
 */
#include "analytics/Core/Event.h"

#include <gtest/gtest.h>

#include "analytics/Core/EmptyParametersFormatter.h"
#include "analytics/Core/JsonAllToOnePackingFormatter.h"
#include "analytics/Core/RuntimeEventProfile.h"
#include "analytics/Core/RuntimeFunnelProfile.h"
#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "tests/analytics/Support/AnalyticsFixture.h"

namespace AnalyticsTesting {
namespace {

TEST(EventTest, TextFormHasAHeaderTheIdAndOneLinePerParameter) {
    Event event("LevelEnd", EventType::Generic, ParameterMap{{"finish_place", 2}}, {});
    // The commas after the id and after "Parameters:" belong to the format. Warnings and errors
    // embed this text, so a change to it alters those messages as well.
    EXPECT_EQ(event.ToString(), "Analytic Event:\nId: LevelEnd,Parameters:,\nKey: finish_place, Value: 2\n");
}

TEST(EventTest, MergeReplacesInPlaceAndAppendsNewParametersButNotAttributes) {
    Event event("A", EventType::Generic, ParameterMap{{"x", 1}, {"y", 2}}, AttributeMap{{"t", "a"}});
    Event other("B", EventType::Generic, ParameterMap{{"x", "one"}, {"z", 3}},
                AttributeMap{{"t", "b"}, {"u", "c"}});
    // x keeps its first place but takes the other event's value, even with a different type, and z
    // is appended. No attribute is taken over, not even u, which the target lacks.
    event.Merge(other);
    EXPECT_EQ(event.Parameters(), (ParameterMap{{"x", "one"}, {"y", 2}, {"z", 3}}));
    EXPECT_EQ(event.CustomAttributes(), (AttributeMap{{"t", "a"}}));
}

TEST(EventTest, FormattersKeepOrPackTheParameters) {
    Event event("A", EventType::Generic, ParameterMap{{"x", 1}, {"y", "b"}}, {});
    EmptyParametersFormatter empty;
    event.ReformatParameters(empty);
    EXPECT_EQ(event.Parameters(), (ParameterMap{{"x", 1}, {"y", "b"}}));
    JsonAllToOnePackingFormatter packing;
    event.ReformatParameters(packing);
    ASSERT_EQ(event.Parameters().size(), 1u);
    // The value under data is the former parameter map itself, nested one level down, not a string
    // of JSON.
    EXPECT_EQ(event.Parameters().At("data"), ParameterValue(ParameterMap{{"x", 1}, {"y", "b"}}));
}

class RuntimeProfileTest : public AnalyticsFixture {};

TEST_F(RuntimeProfileTest, EventProfileCheckRefusesAnotherEventsId) {
    RuntimeEventProfile profile(*Profile("A", {}));
    EXPECT_TRUE(profile.CanSend(Event("A", EventType::Generic, {}, {})));
    try {
        // An event with another id makes CanSend throw instead of returning false.
        profile.CanSend(Event("B", EventType::Generic, {}, {}));
        FAIL() << "no error";
    } catch (const AnalyticsServiceException& error) {
        EXPECT_STREQ(error.what(), "Event profile id A does not match event id B");
    }
}

TEST_F(RuntimeProfileTest, FunnelCheckNeedsATextStepAndPassesAStepUntilItIsMarked) {
    RuntimeFunnelProfile funnel(*Funnel("f", {"s"}, {"1"}));
    Event number("F", EventType::Funnel, ParameterMap{{"step_id", 7}}, {});
    EXPECT_EQ(MessageOf<AnalyticsServiceException>([&] { funnel.CanSend(number); }),
              "Funnel event step parameter is not string.");
    Event missing("F", EventType::Funnel, ParameterMap{{"x", 1}}, {});
    EXPECT_EQ(MessageOf<AnalyticsServiceException>([&] { funnel.CanSend(missing); }),
              "Parameter step_id, not presented in funnel event: " + missing.ToString());
    // "any" is not a step of this funnel, which has only s, and still passes: CanSend does not
    // check the step against the profile.
    Event step("F", EventType::Funnel, ParameterMap{{"step_id", "any"}}, {});
    EXPECT_TRUE(funnel.CanSend(step));
    // Asking twice gives the same answer, because only MarkSent uses a step up.
    EXPECT_TRUE(funnel.CanSend(step));
    funnel.MarkSent("any");
    EXPECT_FALSE(funnel.CanSend(step));
    funnel.Clear();
    EXPECT_TRUE(funnel.CanSend(step));
}

TEST_F(RuntimeProfileTest, FunnelWithARepeatedStepIdIsRefused) {
    // A step id has to lead to one index, but here s would stand for both "1" and "2".
    EXPECT_THROW(RuntimeFunnelProfile(*Funnel("f", {"s", "s"}, {"1", "2"})), Engine::ArgumentException);
}

}  // namespace
}  // namespace AnalyticsTesting
