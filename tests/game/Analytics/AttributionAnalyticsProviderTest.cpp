/*
 * Checks how analytics events and start-up settings reach the attribution SDK. The provider turns
 * an event's parameters into text pairs and takes the event token from its attributes, and
 * Initialize chooses the SDK settings by the kind of build. The SDK side records its starts and
 * tracked events in static state, which the tests read back and which has to be reset between
 * them.
 */
#include "game/Scripts/Analytics/AttributionAnalyticsProvider.h"

#include <gtest/gtest.h>

#include "analytics/Core/Event.h"
#include "engine/Loop/Application.h"
#include "engine/Platform/AttributionSdk.h"
#include "engine/Platform/AttributionSdkComponent.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace Vemtoro::Analytics {
namespace {

using KalvoraGames::AnalyticService::AttributeMap;
using KalvoraGames::AnalyticService::Event;
using KalvoraGames::AnalyticService::EventType;
using KalvoraGames::AnalyticService::ParameterMap;

// The SDK's records are static and outlive a test, so they are cleared on both sides: at the start
// against leftovers, and at the end for whatever runs next.
class AttributionAnalyticsProviderTest : public ::testing::Test {
protected:
    AttributionAnalyticsProviderTest() { Engine::AttributionSdk::Reset(); }
    ~AttributionAnalyticsProviderTest() override { Engine::AttributionSdk::Reset(); }

    Testing::TestEngine engine;
    // Of these values only the app token is checked below, where it has to arrive in the SDK's
    // start settings unchanged.
    AttributionAnalyticsProvider provider{AttributionAnalyticsConfig{"app-token", 7, 1, 2, 3, 4}};
};

TEST_F(AttributionAnalyticsProviderTest, ParametersBecomeCallbackTextsUnderTheProfilesToken) {
    int sent = 0;
    // The handler refers to a local counter, so nothing may be sent through this provider after
    // the test body ends.
    provider.OnEventSent().Add([&](auto&, const auto&) { ++sent; });
    provider.SendEvent(std::make_shared<Event>(
        "LevelEnd", EventType::Generic,
        ParameterMap{{"level_id", 3}, {"flag", true}, {"note", nullptr}, {"off", false}, {"time", 1.5f}},
        AttributeMap{{"attribution_token", "abc123"}}));
    ASSERT_EQ(Engine::AttributionSdk::TrackedEvents().size(), 1u);
    const auto& tracked = Engine::AttributionSdk::TrackedEvents()[0];
    EXPECT_EQ(tracked.eventToken, "abc123");
    // The pairs are compared in order, so the parameters have to keep the order in which they were
    // given. True becomes "1", false "0", a null value the word "null", and 1.5 stays "1.5".
    EXPECT_EQ(tracked.callbackParameters,
              (std::vector<std::pair<std::string, std::string>>{
                  {"level_id", "3"}, {"flag", "1"}, {"note", "null"}, {"off", "0"}, {"time", "1.5"}}));
    EXPECT_EQ(sent, 1);
}

TEST_F(AttributionAnalyticsProviderTest, AMissingTokenIsAnErrorPerSendAndTheEventIsStillTracked) {
    auto event = std::make_shared<Event>("NoToken", EventType::Generic, ParameterMap{}, AttributeMap{});
    provider.SendEvent(event);
    // The same event goes out twice to show that the error is raised for each send and not just
    // for the first. Both sends are still tracked, so a missing token does not lose the event.
    provider.SendEvent(event);
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "NoToken"));
    ASSERT_EQ(Engine::AttributionSdk::TrackedEvents().size(), 2u);
    EXPECT_EQ(Engine::AttributionSdk::TrackedEvents()[0].eventToken, "");
}

TEST_F(AttributionAnalyticsProviderTest, StartsTheSdkForTheKindOfBuild) {
    struct Case {
        bool debug;
        Engine::AttributionEnvironment environment;
        Engine::AttributionLogLevel logLevel;
        // Expected to be true only where the log level is Suppress, that is in the release case.
        bool allowSuppress;
    };
    const Case cases[] = {
        {true, Engine::AttributionEnvironment::Sandbox, Engine::AttributionLogLevel::Debug, false},
        {false, Engine::AttributionEnvironment::Production, Engine::AttributionLogLevel::Suppress, true},
    };
    for (const Case& c : cases) {
        // Clears the start recorded by the previous case, so that exactly one is left to check.
        Engine::AttributionSdk::Reset();
        // Set before Initialize, which picks the environment and log level from it.
        Engine::Application::SetIsDebugBuild(c.debug);
        EXPECT_TRUE(provider.Initialize(nullptr).IsCompletedSuccessfully());
        ASSERT_EQ(Engine::AttributionSdk::Starts().size(), 1u);
        const auto& config = Engine::AttributionSdk::Starts()[0];
        EXPECT_EQ(config.appToken, "app-token");
        EXPECT_EQ(config.environment, c.environment);
        EXPECT_EQ(config.logLevel, c.logLevel);
        EXPECT_EQ(config.allowSuppressLogLevel, c.allowSuppress);
        // From here on the expected values are the same for both kinds of build.
        EXPECT_FALSE(config.eventBufferingEnabled);
        EXPECT_TRUE(config.launchDeferredDeeplink);
        EXPECT_TRUE(config.sendInBackground);
        EXPECT_EQ(config.sceneObjectName, "AttributionSdk");
    }
    // The name given in the SDK's settings has to belong to a real object that carries the SDK
    // component.
    auto* object = Engine::SceneObject::Find("AttributionSdk");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<Engine::AttributionSdkComponent>(), nullptr);
    ASSERT_NE(object->scene(), nullptr);
    // Being in this scene keeps the object alive when the game loads another one.
    EXPECT_EQ(object->scene()->name(), Engine::SceneManager::kDontDestroyOnLoadSceneName);
}

}  // namespace
}  // namespace Vemtoro::Analytics
