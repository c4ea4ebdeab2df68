/*
 * Tests how the composite provider queues events, fans them out to its providers and handles their
 * failures. Two recording providers and a handler on the composite's own sent event write into one
 * log, so a single comparison checks both who received an event and in what order. Most tests
 * initialize the composite first, because events sent before that are only queued.
 */
#include "analytics/AnalyticsProviders/CompositeAnalyticsProvider.h"

#include <gtest/gtest.h>

#include "analytics/AnalyticsProviders/DebugLogAnalyticsProvider.h"
#include "analytics/Core/Event.h"
#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "tests/analytics/Support/AnalyticsFixture.h"

namespace AnalyticsTesting {
namespace {

class CompositeAnalyticsProviderTest : public AnalyticsFixture {
protected:
    CompositeAnalyticsProviderTest() {
        composite.RegisterAnalyticsProvider(first);
        composite.RegisterAnalyticsProvider(second);
        // Marks the moment the composite itself reports an event, which shows in the log whether
        // that comes before or after the providers got it.
        composite.OnEventSent().Add([this](IAnalyticsProvider&, const std::shared_ptr<IEvent>& event) {
            log->push_back("composite:" + event->Id());
        });
    }
    static std::shared_ptr<IEvent> MakeEvent(const std::string& id) {
        return std::make_shared<Event>(id, EventType::Generic, ParameterMap{{"k", 1}}, AttributeMap{});
    }

    // Declared before the providers because members are initialized in declaration order and both
    // constructors take this log.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingProvider> first = std::make_shared<RecordingProvider>("first", log);
    std::shared_ptr<RecordingProvider> second = std::make_shared<RecordingProvider>("second", log);
    CompositeAnalyticsProvider composite;
};

TEST_F(CompositeAnalyticsProviderTest, QueuedEventsReachEveryProviderOldestFirstAfterInitialization) {
    for (const char* id : {"e1", "e2", "e3"}) {
        composite.SendEvent(MakeEvent(id));
    }
    // Nothing may reach a provider before initialization, not even one that could already accept
    // events.
    EXPECT_TRUE(log->empty());
    EXPECT_TRUE(composite.Initialize(nullptr).IsCompletedSuccessfully());
    // Both providers are initialized before the first queued event goes out. Each event then
    // finishes its round, with the composite's report last, before the next one starts.
    EXPECT_EQ(*log, (std::vector<std::string>{"first:init", "second:init", "first:e1", "second:e1",
                                              "composite:e1", "first:e2", "second:e2", "composite:e2",
                                              "first:e3", "second:e3", "composite:e3"}));
    // With the queue drained, a new event goes straight through.
    log->clear();
    composite.SendEvent(MakeEvent("now"));
    EXPECT_EQ(*log, (std::vector<std::string>{"first:now", "second:now", "composite:now"}));
}

TEST_F(CompositeAnalyticsProviderTest, AFailingProviderInitializationLeavesEverythingQueued) {
    // A third provider that writes to the console, so a leaked event would show there as well as
    // in the log.
    auto logProvider = std::make_shared<DebugLogAnalyticsProvider>();
    composite.RegisterAnalyticsProvider(logProvider);
    first->failInitialize = true;
    composite.SendEvent(MakeEvent("e1"));
    auto task = composite.Initialize(nullptr);
    EXPECT_TRUE(task.IsFaulted());
    // Sent after the failure, to check that a failed start keeps queueing just as before it.
    composite.SendEvent(MakeEvent("e2"));
    // The first provider logs its attempt and then fails; the second is not even asked to
    // initialize.
    EXPECT_EQ(*log, (std::vector<std::string>{"first:init"}));
    EXPECT_FALSE(engine.Console().Contains("Analytic Event"));
    EXPECT_FALSE(composite.IsInitialized());
}

TEST_F(CompositeAnalyticsProviderTest, AProviderThatThrowsIsLoggedAndTheNextStillReceivesTheEvent) {
    ASSERT_TRUE(composite.Initialize(nullptr).IsCompletedSuccessfully());
    log->clear();
    first->failSend = true;
    composite.SendEvent(MakeEvent("e1"));
    // The composite still reports the event although one provider threw.
    EXPECT_EQ(*log, (std::vector<std::string>{"second:e1", "composite:e1"}));
    const auto errors = engine.Console().Messages(Engine::LogType::Error);
    // Asserted, not expected, because the lines below index the first element.
    ASSERT_EQ(errors.size(), 1u);
    // The one error must name the provider's type, the event and the exception's own text.
    EXPECT_NE(errors[0].find("AnalyticsTesting.RecordingProvider"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("event e1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("first is down"), std::string::npos) << errors[0];
}

TEST_F(CompositeAnalyticsProviderTest, RegistrationAfterInitializationIsRefused) {
    ASSERT_TRUE(composite.Initialize(nullptr).IsCompletedSuccessfully());
    EXPECT_EQ(MessageOf<AnalyticsServiceException>([&] { composite.RegisterAnalyticsProvider(first); }),
              "Can't register provider after initialization.");
}

TEST_F(CompositeAnalyticsProviderTest, TheSameProviderTwiceFailsInitialization) {
    // The fixture has registered this provider already. The repeat is accepted here, and the
    // duplicate shows only as a faulted initialization.
    composite.RegisterAnalyticsProvider(first);
    EXPECT_TRUE(composite.Initialize(nullptr).IsFaulted());
}

TEST_F(CompositeAnalyticsProviderTest, TheLogProviderWritesTheTextFormAndReportsTheEvent) {
    DebugLogAnalyticsProvider provider;
    int sent = 0;
    provider.OnEventSent().Add([&](IAnalyticsProvider&, const std::shared_ptr<IEvent>&) { ++sent; });
    EXPECT_TRUE(provider.Initialize(nullptr).IsCompletedSuccessfully());
    provider.SendEvent(MakeEvent("Shown"));
    // The "k" parameter with value 1 comes from MakeEvent.
    EXPECT_EQ(engine.Console().Messages(Engine::LogType::Log),
              (std::vector<std::string>{"Analytic Event:\nId: Shown,Parameters:,\nKey: k, Value: 1\n"}));
    EXPECT_EQ(sent, 1);
}

}  // namespace
}  // namespace AnalyticsTesting
