/*
 * Checks which values the game attaches to its analytics events and when the session events go
 * out. The first fixture asks a provider for values by key; the second puts a copy of that
 * provider behind an AnalyticsService and records what it sends. Both work on one level fake and
 * one GameInfoDataService, so what the helper changes there appears in the parameters of later
 * events. RegisterServices has to come first: without it the provider has no session data to give
 * and the helper ignores pause and quit.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "analytics/Core/AnalyticsService.h"
#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "engine/Loop/Application.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Storage/Prefs.h"
#include "game/Scripts/Analytics/AnalyticsHelper.h"
#include "game/Scripts/Analytics/GameInfoAnalyticsParametersProvider.h"
#include "game/Scripts/Analytics/GameInfoDataService.h"
#include "tests/analytics/Support/AnalyticsFixture.h"
#include "tests/game/Analytics/FakeLevelService.h"
#include "tests/support/RecordingAnalyticsService.h"

namespace AnalyticsTesting {
namespace {

using KalvoraGames::Zelvane::AnalyticsHelper;
using KalvoraGames::Zelvane::GameInfoAnalyticsParametersProvider;
using KalvoraGames::Zelvane::GameInfoDataService;

class GameInfoAnalyticsTest : public AnalyticsFixture {
protected:
    std::shared_ptr<FakeLevelService> level = std::make_shared<FakeLevelService>();
    std::shared_ptr<GameInfoDataService> gameInfo = std::make_shared<GameInfoDataService>();
    GameInfoAnalyticsParametersProvider provider;
};

// Numbers below ten are padded with one zero, so 3 becomes "03", while 123 keeps its three digits
// and is not cut. The level changes after registration, so the provider has to read it on each
// call.
TEST_F(GameInfoAnalyticsTest, LevelIdIsTwoDigitsAtLeast) {
    provider.RegisterServices(level, gameInfo);
    const std::pair<int, const char*> cases[] = {{3, "03"}, {9, "09"}, {10, "10"}, {12, "12"}, {123, "123"}};
    for (const auto& [number, text] : cases) {
        level->level = number;
        EXPECT_EQ(provider.GetValue("level_id"), ParameterValue(text)) << number;
    }
}

// Reading this key has a side effect: each read uses up a number, so two reads for the same event
// would leave a gap in the sequence.
TEST_F(GameInfoAnalyticsTest, EventsThatAskForAnEventIdGetConsecutiveNumbers) {
    provider.RegisterServices(level, gameInfo);
    EXPECT_EQ(provider.GetValue("event_id"), ParameterValue(1));
    EXPECT_EQ(provider.GetValue("event_id"), ParameterValue(2));
}

// A known key without its service gives null or a neutral value such as "" or 0, but an unknown
// key throws even at this stage, which keeps a misspelled key from passing as missing data.
TEST_F(GameInfoAnalyticsTest, BeforeRegistrationOnlyServiceFreeValuesExist) {
    Engine::Application::SetVersion("1.2.3");
    for (const char* key : {"session_id", "max_level", "total_playtime", "event_id"}) {
        EXPECT_TRUE(provider.GetValue(key).IsNull()) << key;
    }
    EXPECT_EQ(provider.GetValue("level_id"), ParameterValue(""));
    EXPECT_EQ(provider.GetValue("soft_balance"), ParameterValue(0));
    EXPECT_EQ(provider.GetValue("app_version_install"), ParameterValue("1.2.3"));
    EXPECT_TRUE(provider.GetValue("session_time").TryGet<float>());
    EXPECT_EQ(MessageOf<AnalyticsServiceException>([&] { provider.GetValue("coins"); }),
              "Parameters provider KalvoraGames.Zelvane.GameInfoAnalyticsParametersProvider, not contains "
              "value for "
              "key: coins");
    EXPECT_EQ(provider.ParametersId(), GameInfoAnalyticsParametersProvider::Attribute().Parameters);
}

class AnalyticsHelperTest : public GameInfoAnalyticsTest {
protected:
    AnalyticsHelperTest() {
        helper = Engine::SceneObject::Create("AnalyticsHelper")->AddComponent<AnalyticsHelper>();
        // This comes before the provider is copied below, so the copy starts out with the same
        // level and gameInfo objects that the tests use.
        provider.RegisterServices(level, gameInfo);
        analytics->RegisterEventProfile(Profile("SessionStart", {"session_id", "max_level"}));
        analytics->RegisterEventProfile(Profile("UserStatus", {}));
        analytics->RegisterEventProfile(Profile("SessionEnd", {}));
        analytics->RegisterEventProfile(Profile("LevelTechPerformance", {}));
        analytics->RegisterParameterProvider(std::make_shared<GameInfoAnalyticsParametersProvider>(provider));
        analytics->RegisterAnalyticsProvider(recorder);
        // The tests send events right away and never wait, so initialization has to be finished
        // when the call returns.
        EXPECT_TRUE(analytics->Initialize(nullptr).IsCompletedSuccessfully());
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> ids;
        for (const auto& event : recorder->events) {
            ids.push_back(event->Id());
        }
        return ids;
    }

    std::shared_ptr<AnalyticsService> analytics = std::make_shared<AnalyticsService>(nullptr, nullptr);
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    // The log is declared above the recorder because members are initialized in declaration order
    // and the recorder takes it in its constructor.
    std::shared_ptr<RecordingProvider> recorder = std::make_shared<RecordingProvider>("r", log);
    AnalyticsHelper* helper = nullptr;
};

// The stored id is 0 and is raised to 1 before SessionStart collects its parameters. With the
// order reversed, the first session would be reported as 0.
TEST_F(AnalyticsHelperTest, AFirstStartCountsTheSessionBeforeSessionStart) {
    helper->RegisterServices(analytics, gameInfo);
    helper->SendEvents();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"SessionStart", "UserStatus", "LevelTechPerformance"}));
    EXPECT_EQ(recorder->events[0]->Parameters(), (ParameterMap{{"session_id", 1}, {"max_level", 0}}));
    EXPECT_TRUE(engine.Console().Contains("Load _sessionId: 0, _totalPlaytime: 0"));
    EXPECT_TRUE(engine.Console().Contains("IncrementSessionId _sessionId: 1"));
}

TEST_F(AnalyticsHelperTest, PauseAndQuitBeforeRegistrationDoNothing) {
    helper->OnApplicationPause(true);
    helper->OnApplicationPause(false);
    helper->OnApplicationQuit();
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_FALSE(Engine::Prefs::HasKey(GameInfoDataService::SessionIdKey));
}

// The total is the stored value plus the running time, not the last saved total plus the running
// time. If the clock read 1 s at the first pause and 2 s at the second, the saved values would be
// 101 and then 102, not 103.
TEST_F(AnalyticsHelperTest, PausingSavesThePlayStatisticsToDiskEachTimeWithoutCountingTwice) {
    // The earlier total is stored before the helper starts, so it is there when the statistics are
    // loaded.
    Engine::Prefs::SetFloat(GameInfoDataService::TotalPlayTimeKey, 100.0f);
    helper->RegisterServices(analytics, gameInfo);
    helper->SendEvents();
    engine.RunFrames(60);
    helper->OnApplicationPause(true);
    const float first = Engine::Prefs::GetFloat(GameInfoDataService::TotalPlayTimeKey);
    EXPECT_NEAR(first, 100.0f + Engine::Time::unscaledTime(), 1e-3f);
    helper->OnApplicationPause(false);
    engine.RunFrames(60);
    helper->OnApplicationPause(true);
    EXPECT_NEAR(Engine::Prefs::GetFloat(GameInfoDataService::TotalPlayTimeKey),
                100.0f + Engine::Time::unscaledTime(), 1e-3f);
    auto sent = Sent();
    // Performance events are taken out so that only the order of the others is compared. Resuming
    // opens a new session but does not repeat UserStatus.
    std::erase(sent, "LevelTechPerformance");
    EXPECT_EQ(sent, (std::vector<std::string>{"SessionStart", "UserStatus", "SessionEnd", "SessionStart",
                                              "SessionEnd"}));
    // The file is read directly, with no save call in the test, so the keys can only be there if
    // the run itself wrote them out.
    std::ifstream file(engine.DataPath() / Engine::Prefs::kFileName);
    const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(onDisk.find("GameInfoDataServiceTotalPlayTime"), std::string::npos);
    EXPECT_NE(onDisk.find("GameInfoDataServiceSessionId"), std::string::npos);
}

TEST_F(GameInfoAnalyticsTest, MaxLevelKeepsTheLargest) {
    gameInfo->SetMaxLevel(3);
    gameInfo->SetMaxLevel(2);
    EXPECT_EQ(gameInfo->MaxLevel(), 3);
}

}  // namespace
}  // namespace AnalyticsTesting
