/*
 * Drives AnalyticsService through registration, initialization and sending, with a fake container
 * as its configuration and two recording providers as receivers. An event gets its values from
 * parameter providers and the caller, takes in the parameters of attached events, may be reshaped
 * by a formatter and then goes to both providers. Registration is open until initialization
 * succeeds, and events sent before that wait in a queue. Funnel steps already reported are
 * remembered beyond the life of a service, so one test builds a second service to act as a
 * restart. The providers write to one shared log, which shows the order of calls across them.
 */
#include "analytics/Core/AnalyticsService.h"

#include <gtest/gtest.h>

#include <functional>

#include "analytics/Core/JsonAllToOnePackingFormatter.h"
#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "analytics/Implementation/Funnel/FunnelStepsStorage.h"
#include "tests/analytics/Support/AnalyticsFixture.h"

namespace AnalyticsTesting {
namespace {

class AnalyticsServiceTest : public AnalyticsFixture {
protected:
    // Tests that need other settings or events change the container before MakeService(), because
    // the service takes over the funnel names when it is created.
    AnalyticsServiceTest() {
        // Served lists dev twice, Main and its attached Extra share x, and Broken attaches an
        // event that has no profile. Several tests below depend on exactly these overlaps.
        container->events = {Profile("Plain", {"a", "b"}),
                             Profile("Served", {"dev", "a", "dev"}),
                             Profile("Main", {"a", "x"}, {"Extra"}),
                             Profile("Extra", {"x", "e"}),
                             Profile("Step", {"funnel_id", "step_id", "index"}, {}, EventType::Funnel),
                             Profile("Broken", {"funnel_id", "step_id"}, {"Missing"}, EventType::Funnel)};
        // Gives s1 the index "1000" and s2 the index "2000", the values SendFunnelEvent looks up.
        container->funnels = {Funnel("onboarding", {"s1", "s2"}, {"1000", "2000"})};
    }

    // Leaves the service uninitialized. The first provider is registered before the second, and
    // the log order expected by the delivery tests follows from that.
    std::shared_ptr<AnalyticsService> MakeService() {
        auto service = std::make_shared<AnalyticsService>(container, nullptr);
        service->RegisterAnalyticsProvider(first).RegisterAnalyticsProvider(second);
        service->RegisterParameterProvider(device);
        return service;
    }
    // Fatal gtest assertions work only in functions returning void, so the check sits here and not
    // in Ready(), which returns a value.
    static void Initialize(AnalyticsService& service) {
        auto task = service.Initialize(nullptr);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    // Clearing the log drops the providers' init entries, so a test then sees only what it sends
    // itself.
    std::shared_ptr<AnalyticsService> Ready() {
        auto service = MakeService();
        Initialize(*service);
        log->clear();
        return service;
    }
    // The index is the number 1 although the funnel profile has "1000" for s1. An event sent with
    // the caller's own values is not refused for that difference.
    static ParameterMap StepValues(const std::string& step) {
        return ParameterMap{{"funnel_id", "onboarding"}, {"step_id", step}, {"index", 1}};
    }

    std::shared_ptr<FakeContainer> container = std::make_shared<FakeContainer>();
    // Members are initialized in declaration order and both providers receive this log, so it has
    // to stay above them.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingProvider> first = std::make_shared<RecordingProvider>("first", log);
    std::shared_ptr<RecordingProvider> second = std::make_shared<RecordingProvider>("second", log);
    // Serves dev and x, so events that list these ids need no caller value for them.
    std::shared_ptr<FakeParametersProvider> device =
        std::make_shared<FakeParametersProvider>(ParameterMap{{"dev", "phone"}, {"x", "served"}});
};

TEST_F(AnalyticsServiceTest, RefusalsNameWhatIsWrong) {
    // The service stays uninitialized, which shows that bad events are refused in the call itself
    // and not later when the queue is worked off.
    auto service = MakeService();
    // The values are copied into the returned closure because the parameter is gone when the
    // action runs. The service is held by reference and outlives the cases.
    auto funnelEvent = [&](ParameterMap values) {
        return [&service, values] { service->SendEvent("Step", values); };
    };
    struct Case {
        std::function<void()> action;
        std::string message;
    };
    const Case cases[] = {
        {[&] { service->SendEvent("Nope"); }, "Event with id: Nope not registered."},
        {[&] {
             service->SendEvent(
                 std::make_shared<Event>("Nope", EventType::Generic, ParameterMap{}, AttributeMap{}));
         },
         "Event with id: Nope not registered."},
        {[&] {
             service->SendEvent("Plain", ParameterMap{{"a", 1}});
         },
         "Can't resolve parameter: b for event: Plain"},
        {[&] { service->SendEvent("Broken", StepValues("s1")); },
         "Attached event with id: Missing not registered."},
        {[&] {
             // A ready event is not filled from its profile, so the absent funnel_id gets as far
             // as the funnel check. Sent by id, the same gap would be an unresolved parameter.
             service->SendEvent(std::make_shared<Event>("Step", EventType::Funnel,
                                                        ParameterMap{{"step_id", "s1"}}, AttributeMap{}));
         },
         "Can't send funnel event with funnel id null."},
        {funnelEvent({{"funnel_id", 5}, {"step_id", "s1"}, {"index", 1}}),
         "Funnel event funnel id parameter is not string."},
        {funnelEvent({{"funnel_id", "other"}, {"step_id", "s1"}, {"index", 1}}),
         "Funnel with id: other not registered."},
        {funnelEvent({{"funnel_id", "onboarding"}, {"step_id", nullptr}, {"index", 1}}),
         "Funnel event step parameter is not string."},
        {[&] { service->SendFunnelEvent("Step", "other", "s1"); }, "Funnel with id: other not registered."},
        {[&] { service->SendFunnelEvent("Step", "onboarding", "s9"); },
         "Step with id: s9 not registered in funnel onboarding."},
        {[&] { service->RegisterEventProfile(Profile("Plain", {})); },
         "Event profile with id: Plain already registered."},
        {[&] {
             // MakeService() has already registered device, which serves dev.
             service->RegisterParameterProvider(
                 std::make_shared<FakeParametersProvider>(ParameterMap{{"dev", 1}}));
         },
         "Parameter with id: dev already added."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageOf<AnalyticsServiceException>(c.action), c.message);
    }
    // No refused event reached a provider, and there are no init entries either, because nothing
    // was initialized.
    EXPECT_TRUE(log->empty());
}

TEST_F(AnalyticsServiceTest, RegistrationsAfterInitializationAreRefused) {
    // Only a successful initialization closes registration; after a failed one it stays open, as a
    // later test shows.
    auto service = Ready();
    struct Case {
        std::function<void()> action;
        std::string message;
    };
    const Case cases[] = {
        {[&] { service->RegisterEventProfile(Profile("New", {})); },
         "Can't register event profile after initialization."},
        {[&] {
             service->RegisterParameterProvider(std::make_shared<FakeParametersProvider>(ParameterMap{}));
         },
         "Can't register parameter provider after initialization."},
        {[&] { service->RegisterAnalyticsProvider(std::make_shared<RecordingProvider>("late", log)); },
         "Can't register analytics provider after initialization."},
        {[&] { service->RegisterFunnelProfile(Funnel("late", {}, {})); },
         "Can't register funnel profile after initialization."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageOf<AnalyticsServiceException>(c.action), c.message);
    }
}

TEST_F(AnalyticsServiceTest, WithoutAContainerThereAreNoProfilesAndTheDefaultNames) {
    // The names are static and outlast a service. Spoiling one first proves that the constructor
    // resets it, where an untouched default would prove nothing.
    AnalyticServiceConstants::FunnelParameter = "changed";
    AnalyticsService service(nullptr, nullptr);
    EXPECT_TRUE(service.EventProfiles().empty());
    EXPECT_TRUE(service.FunnelProfiles().empty());
    EXPECT_EQ(AnalyticServiceConstants::FunnelParameter, "funnel_id");
    EXPECT_EQ(MessageOf<AnalyticsServiceException>([&] { service.SendEvent("Plain"); }),
              "Event with id: Plain not registered.");
}

TEST_F(AnalyticsServiceTest, TheContainersFunnelNamesBecomeTheProcessWideNames) {
    container->settings = AnalyticServiceSettings(false, "fid", "sid", "idx");
    container->events = {Profile("Step", {"fid", "sid", "idx"}, {}, EventType::Funnel)};
    auto service = MakeService();
    // The names are in force before Initialize() is called. The Step profile above has to list the
    // same ids, since its parameters are matched by these names.
    EXPECT_EQ(AnalyticServiceConstants::FunnelParameter, "fid");
    EXPECT_EQ(AnalyticServiceConstants::FunnelStepParameter, "sid");
    EXPECT_EQ(AnalyticServiceConstants::FunnelIndexParameter, "idx");
    Initialize(*service);
    service->SendFunnelEvent("Step", "onboarding", "s2");
    ASSERT_EQ(first->events.size(), 1u);
    EXPECT_EQ(first->events[0]->Parameters(),
              (ParameterMap{{"fid", "onboarding"}, {"sid", "s2"}, {"idx", "2000"}}));
}

TEST_F(AnalyticsServiceTest, ProvidersWinOverCallerValuesAndRepeatedIdsCountOnce) {
    auto service = Ready();
    // dev is "phone" because the provider wins over the caller, a comes from the caller, and
    // unused is dropped because the profile does not list it. The provider is asked for the
    // repeated dev once, hence the getCount of 1.
    service->SendEvent("Served", ParameterMap{{"dev", "caller"}, {"a", 1}, {"unused", 2}});
    ASSERT_EQ(first->events.size(), 1u);
    EXPECT_EQ(first->events[0]->Parameters(), (ParameterMap{{"dev", "phone"}, {"a", 1}}));
    EXPECT_EQ(first->events[0]->CustomAttributes(), (AttributeMap{{"attribution_token", "Served_token"}}));
    EXPECT_EQ(device->getCount, 1);
}

TEST_F(AnalyticsServiceTest, NullCallerValuesAreValues) {
    auto service = Ready();
    // If null counted as absent, a would be unresolved and this call would throw.
    service->SendEvent("Plain", ParameterMap{{"a", nullptr}, {"b", 2}});
    ASSERT_EQ(first->events.size(), 1u);
    EXPECT_TRUE(first->events[0]->Parameters().At("a").IsNull());
}

TEST_F(AnalyticsServiceTest, WithSuppressionUnresolvedParametersAreWarnedAndMarked) {
    // The first argument turns suppression on: the event still goes out, with a marker text in
    // place of each value that nobody supplied.
    container->settings = AnalyticServiceSettings(true, "funnel_id", "step_id", "index");
    auto service = Ready();
    service->SendEvent("Plain");
    ASSERT_EQ(first->events.size(), 1u);
    EXPECT_EQ(first->events[0]->Parameters(),
              (ParameterMap{{"a", "value provider not resolved"}, {"b", "value provider not resolved"}}));
    // Each warning is the text of the suppressed exception with a full stop added.
    EXPECT_EQ(engine.Console().Messages(Engine::LogType::Warning),
              (std::vector<std::string>{"Can't resolve parameter: a for event: Plain.",
                                        "Can't resolve parameter: b for event: Plain."}));
}

TEST_F(AnalyticsServiceTest, AttachedEventsAreMergedInPlaceFromTheSameValues) {
    auto service = Ready();
    // The caller's values serve Main and the attached Extra alike: e is listed only by Extra, yet
    // it is passed with Main. The shared x appears once, at its place in Main, and e follows. Each
    // provider receives one event under the id Main.
    service->SendEvent("Main", ParameterMap{{"a", 1}, {"e", "extra"}});
    ASSERT_EQ(first->events.size(), 1u);
    EXPECT_EQ(first->events[0]->Id(), "Main");
    EXPECT_EQ(first->events[0]->Parameters(), (ParameterMap{{"a", 1}, {"x", "served"}, {"e", "extra"}}));
    EXPECT_EQ(*log, (std::vector<std::string>{"first:Main", "second:Main"}));
}

TEST_F(AnalyticsServiceTest, AFunnelStepGoesOutOncePerInstallUntilCleared) {
    {
        // The enclosing scope destroys this service before the next one is built, as a restart
        // would.
        auto service = Ready();
        service->SendEvent("Step", StepValues("s1"));
        // A repeated step is no error: the call returns normally, nothing is delivered and a
        // warning quotes the event.
        service->SendEvent("Step", StepValues("s1"));
        EXPECT_EQ(first->events.size(), 1u);
        EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Warning, "Event Analytic Event:\nId: Step,"));
    }
    // Both services use the same provider object, so its record is emptied before the second one
    // is watched.
    first->events.clear();
    auto restarted = Ready();
    restarted->SendEvent("Step", StepValues("s1"));
    EXPECT_TRUE(first->events.empty());
    // Until this call the new service skips s1 too, so the mark cannot live in the service object
    // alone.
    restarted->ClearFunnel();
    restarted->SendEvent("Step", StepValues("s1"));
    EXPECT_EQ(first->events.size(), 1u);
}

TEST_F(AnalyticsServiceTest, AFunnelStepThatFailsOnTheWayIsNotMarkedAsReported) {
    auto service = Ready();
    // Broken carries a valid step, s2, but its attached event Missing is not registered. The step
    // may be marked only after that lookup has succeeded; otherwise s2 would count as reported
    // without ever being delivered, and the Step event below would be skipped.
    EXPECT_THROW(service->SendEvent("Broken", StepValues("s2")), AnalyticsServiceException);
    EXPECT_FALSE(FunnelStepsStorage("onboarding").ContainsStep("s2"));
    service->SendEvent("Step", StepValues("s2"));
    EXPECT_EQ(first->events.size(), 1u);
}

TEST_F(AnalyticsServiceTest, TheFunnelStepIsRecordedEvenWhenTheFormatterPacksIt) {
    auto service = Ready();
    // Packing moves the parameters under the single key data, so step_id is no longer at the top
    // level afterwards. The service has to know the step independently of the formatted parameters
    // to record it.
    service->SendEvent("Step", StepValues("s1"), std::make_shared<JsonAllToOnePackingFormatter>());
    ASSERT_EQ(first->events.size(), 1u);
    EXPECT_TRUE(first->events[0]->Parameters().ContainsKey("data"));
    EXPECT_TRUE(FunnelStepsStorage("onboarding").ContainsStep("s1"));
}

TEST_F(AnalyticsServiceTest, SendFunnelEventPassesTheStepIndexAsText) {
    auto service = Ready();
    // The caller gives only the funnel and the step; the service adds the index configured for s2,
    // the string "2000".
    service->SendFunnelEvent("Step", "onboarding", "s2");
    ASSERT_EQ(first->events.size(), 1u);
    EXPECT_EQ(first->events[0]->Parameters(),
              (ParameterMap{{"funnel_id", "onboarding"}, {"step_id", "s2"}, {"index", "2000"}}));
}

TEST_F(AnalyticsServiceTest, EventsSentBeforeInitializationArriveAfterItInOrder) {
    auto service = MakeService();
    service->SendEvent("Plain", ParameterMap{{"a", 1}, {"b", 1}});
    service->SendEvent("Served", ParameterMap{{"a", 1}});
    EXPECT_TRUE(log->empty());
    Initialize(*service);
    // The queue is sent only after both providers are initialized, and one event goes to both
    // before the next starts.
    EXPECT_EQ(*log, (std::vector<std::string>{"first:init", "second:init", "first:Plain", "second:Plain",
                                              "first:Served", "second:Served"}));
}

TEST_F(AnalyticsServiceTest, ParameterProvidersAreInitialisedOncePerServedIdAndOnlyOnce) {
    auto service = MakeService();
    Initialize(*service);
    Initialize(*service);
    // device serves two ids, dev and x, and is initialized once for each, which makes 2. If the
    // second Initialize() repeated the work, the counts would be 4 and 2.
    EXPECT_EQ(device->initializeCount, 2);
    EXPECT_EQ(first->initializeCount, 1);
}

TEST_F(AnalyticsServiceTest, AnOverlappingParameterProviderKeepsTheIdsBeforeTheSharedOne) {
    auto service = MakeService();
    // Ids are taken in map order: a is accepted, dev clashes with device and throws, and b is
    // never reached. The part already registered stays, so a comes from this provider while b has
    // to come from the caller.
    auto overlapping =
        std::make_shared<FakeParametersProvider>(ParameterMap{{"a", "o"}, {"dev", "o"}, {"b", "o"}});
    EXPECT_THROW(service->RegisterParameterProvider(overlapping), AnalyticsServiceException);
    Initialize(*service);
    service->SendEvent("Plain", ParameterMap{{"b", "caller"}});
    ASSERT_EQ(first->events.size(), 1u);
    EXPECT_EQ(first->events[0]->Parameters(), (ParameterMap{{"a", "o"}, {"b", "caller"}}));
}

TEST_F(AnalyticsServiceTest, AFailedInitializationKeepsQueuingAndAllowsRegistration) {
    auto service = MakeService();
    second->failInitialize = true;
    service->SendEvent("Plain", ParameterMap{{"a", 1}, {"b", 1}});
    // The failure travels in the returned task: Initialize() itself does not throw, GetResult()
    // does.
    auto task = service->Initialize(nullptr);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(MessageOf<Engine::Exception>([&] { task.GetResult(); }),
              "Initialization process failed. For reason see inner exception.");
    EXPECT_NO_THROW(service->RegisterEventProfile(Profile("Late", {})));
    // Late has no parameters, so it needs no values. Neither it nor the Plain event queued earlier
    // may reach the first provider, although only the second was set to fail.
    service->SendEvent("Late");
    EXPECT_TRUE(first->events.empty());
}

TEST_F(AnalyticsServiceTest, AReadyEventIsCheckedReformattedAndHandedOverItself) {
    auto service = Ready();
    auto event = std::make_shared<Event>("Step", EventType::Funnel, StepValues("s1"), AttributeMap{});
    service->SendEvent(event, std::make_shared<JsonAllToOnePackingFormatter>());
    ASSERT_EQ(first->events.size(), 1u);
    // Compares the pointers, not the contents: the caller's own object is reformatted in place and
    // delivered without a copy.
    EXPECT_EQ(first->events[0], event);
    EXPECT_TRUE(event->Parameters().ContainsKey("data"));
    // A new object with the same step is held back, because the first delivery marked s1 even
    // though its parameters were packed.
    service->SendEvent(std::make_shared<Event>("Step", EventType::Funnel, StepValues("s1"), AttributeMap{}));
    EXPECT_EQ(first->events.size(), 1u);
}

TEST_F(AnalyticsServiceTest, ProfilesAreListedInRegistrationOrder) {
    auto service = MakeService();
    service->RegisterEventProfile(Profile("Late", {}));
    std::vector<std::string> ids;
    for (const auto& profile : service->EventProfiles()) {
        ids.push_back(profile->EventId());
    }
    // The container's profiles come first in their own order, and one registered by code is
    // appended.
    EXPECT_EQ(ids, (std::vector<std::string>{"Plain", "Served", "Main", "Extra", "Step", "Broken", "Late"}));
    ASSERT_EQ(service->FunnelProfiles().size(), 1u);
    EXPECT_EQ(service->FunnelProfiles()[0]->FunnelId(), "onboarding");
}

}  // namespace
}  // namespace AnalyticsTesting
