/*
 * Drives the level service through real scene loads and checks how level numbers wrap, which
 * analytics events go out in which frame, and what happens when loads overlap or fail. The fixture
 * replaces the scene builder with one that records scene names, and gives the service a level
 * count that tests can change and an analytics recorder. A load returns a task that advances only
 * while frames run, so tests start it, pass it to Finish and then read the recorded scenes, events
 * and console.
 */
#include "game/Scripts/Game/Level/LevelService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Loop/Time.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/RecordingAnalyticsService.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::LogType;
using ::testing::ElementsAre;
using namespace KalvoraGames::Zelvane;

class FakeMaxLevelCountProvider final : public IMaxLevelCountProvider {
public:
    int MaxLevel() const override { return maxLevel; }
    // Public and changeable, because the service shares this object: a test sets a new count
    // between two calls, and the next call has to use it.
    int maxLevel = 10;
};

class LevelServiceTest : public ::testing::Test {
protected:
    LevelServiceTest() {
        Engine::SceneManager::SetSceneBuilder([this](Engine::Scene&, const std::string& name) {
            // Rejects other names, so a wrongly built scene name fails the load instead of being
            // recorded as a success.
            if (name != "Bootstrap" && name.rfind("Level_", 0) != 0) {
                throw std::runtime_error("no scene named " + name);
            }
            loaded.push_back(name);
        });
        Engine::SceneManager::CreateScene("Bootstrap");
    }
    // The builder is global and captures this fixture, so it must be gone before the fixture's
    // members are destroyed.
    ~LevelServiceTest() override { Engine::SceneManager::SetSceneBuilder(nullptr); }

    // Runs frames until the task ends (at most a few seconds of frames).
    void Finish(Engine::Task<>& task) {
        for (int frame = 0; frame < 300 && !task.IsCompleted(); ++frame) {
            engine.Step();
        }
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(task.IsCompleted());
    }

    Testing::TestEngine engine;
    std::vector<std::string> loaded;
    std::shared_ptr<FakeMaxLevelCountProvider> levels = std::make_shared<FakeMaxLevelCountProvider>();
    std::shared_ptr<Testing::RecordingAnalyticsService> analytics =
        std::make_shared<Testing::RecordingAnalyticsService>();
    std::shared_ptr<LevelService> service = std::make_shared<LevelService>(levels, analytics);
};

TEST_F(LevelServiceTest, LevelNumbersWrapOntoTheLevelScenes) {
    struct Case {
        int maxLevel;
        int level;
        int restricted, previous, next;
        const char* scene;
        int passThrough;
    };
    // With N levels, a number L of 1 or more wraps to (L - 1) % N + 1: for N = 10, 11 gives 1 and
    // 20 gives 10. Its neighbours wrap the same way, so 11 has 10 before it and 2 after it. There
    // is nothing before level 1, which stays its own predecessor, and numbers below 1 give 1 in
    // all three columns. With N = 1 each result is 1.
    const std::vector<Case> cases{
        {10, 0, 1, 1, 1, "Level_001", 1},    {10, -3, 1, 1, 1, "Level_001", 1},
        {10, 1, 1, 1, 2, "Level_001", 1},    {10, 9, 9, 8, 10, "Level_009", 9},
        {10, 10, 10, 9, 1, "Level_010", 10}, {10, 11, 1, 10, 2, "Level_001", 11},
        {10, 20, 10, 9, 1, "Level_010", 20}, {1, 0, 1, 1, 1, "Level_001", 1},
        {1, -3, 1, 1, 1, "Level_001", 1},    {1, 1, 1, 1, 1, "Level_001", 1},
        {1, 9, 1, 1, 1, "Level_001", 9},     {1, 10, 1, 1, 1, "Level_001", 10},
        {1, 11, 1, 1, 1, "Level_001", 11},   {1, 20, 1, 1, 1, "Level_001", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "N = " << c.maxLevel << ", level " << c.level);
        levels->maxLevel = c.maxLevel;
        loaded.clear();
        auto task = service->LoadLevel(c.level);
        Finish(task);
        EXPECT_THAT(loaded, ElementsAre(c.scene));
        // The number is kept unwrapped: loading 11 of 10 opens Level_001 but stores 11. Only
        // numbers below 1 are raised, to 1.
        EXPECT_EQ(service->PassThroughLevelIndex(), c.passThrough);
        // The wraps of the number itself, as the lobby reads them.
        service->SetPassThroughLevelIndex(c.level);
        EXPECT_EQ(service->RestrictedLevelIndex(), c.restricted);
        EXPECT_EQ(service->PrevRestrictLevelIndex(), c.previous);
        EXPECT_EQ(service->NextRestrictedLevelIndex(), c.next);
    }
    EXPECT_EQ(engine.Console().Count(LogType::Error), 0u);
}

TEST_F(LevelServiceTest, LevelNumbersAtTheEndsOfTheRangeNeitherOverflowNorFail) {
    // INT_MAX is 2147483647, so (2147483647 - 1) % 10 + 1 = 7 and the level before it is 6. The
    // next level is 7 again and not 8, because the number can't be raised past INT_MAX.
    service->SetPassThroughLevelIndex(INT_MAX);
    EXPECT_EQ(service->RestrictedLevelIndex(), 7);
    EXPECT_EQ(service->PrevRestrictLevelIndex(), 6);
    EXPECT_EQ(service->NextRestrictedLevelIndex(), 7);
    // The level before INT_MIN can't be formed by subtracting either; like other numbers below 1,
    // it ends at 1.
    service->SetPassThroughLevelIndex(INT_MIN);
    EXPECT_EQ(service->PrevRestrictLevelIndex(), 1);
    EXPECT_EQ(service->NextRestrictedLevelIndex(), 1);
}

TEST_F(LevelServiceTest, ALevelCountBelowOneCountsAsOneWithOneErrorNamingTheField) {
    levels->maxLevel = 0;
    service->SetPassThroughLevelIndex(5);
    EXPECT_EQ(service->RestrictedLevelIndex(), 1);
    EXPECT_EQ(service->NextRestrictedLevelIndex(), 1);
    auto task = service->LoadLevel(3);
    Finish(task);
    EXPECT_THAT(loaded, ElementsAre("Level_001"));
    // Two reads and a load have used the bad count by now, yet the error is logged just once.
    EXPECT_EQ(engine.Console().Count(LogType::Error), 1u);
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "_maxLevel"));
}

TEST_F(LevelServiceTest, SceneNamesHaveThreeDigitsOrMore) {
    EXPECT_EQ(LevelService::SceneName(1), "Level_001");
    EXPECT_EQ(LevelService::SceneName(12), "Level_012");
    // Three digits are a minimum width: longer numbers are not cut.
    EXPECT_EQ(LevelService::SceneName(1234), "Level_1234");
}

TEST_F(LevelServiceTest, RowsAreFoundByNumberWithinTheTable) {
    ConfigTestDatabase::Scope database{{
        {"EnvironmentConfig", {{{"name", "coast"}}, {{"name", "canyon"}}}},
        {"LevelConfig",
         {{{"name", "level_001"}, {"Environment", "coast"}},
          {{"name", "level_002"}, {"Environment", "coast"}},
          {{"name", "level_003"}, {"Environment", "canyon"}}}},
    }};
    ASSERT_TRUE(database.loaded);
    // Level numbers start at 1, so row 1 is the first one, and both 0 and 4 lie outside a table of
    // three. The lookup returns null there and does not wrap as scene loading does.
    EXPECT_EQ(service->GetLevelConfig(0), nullptr);
    ASSERT_NE(service->GetLevelConfig(1), nullptr);
    EXPECT_EQ(service->GetLevelConfig(1)->name(), "level_001");
    ASSERT_NE(service->GetLevelConfig(3), nullptr);
    EXPECT_EQ(service->GetLevelConfig(3)->name(), "level_003");
    EXPECT_EQ(service->GetLevelConfig(4), nullptr);
    ASSERT_NE(service->GetEnvironmentConfig(3), nullptr);
    // The environment is reached through the level's row: level 3 names canyon, although the
    // environment table has only two rows.
    EXPECT_EQ(service->GetEnvironmentConfig(3)->name(), "canyon");
    EXPECT_EQ(service->GetEnvironmentConfig(4), nullptr);
}

TEST_F(LevelServiceTest, ALoadSendsItsThreeEventsTheLastOneFrameAfterTheScene) {
    int loadedFrame = -1;
    const auto handle = Engine::SceneManager::AddSceneLoaded(
        [&loadedFrame](Engine::Scene&, Engine::LoadSceneMode) { loadedFrame = Engine::Time::frameCount(); });
    auto task = service->LoadLevel(2);
    // The start event is sent inside the call itself, before a frame has run.
    EXPECT_EQ(analytics->Ids(), std::vector<std::string>{"LevelLoadingStart"});
    Finish(task);
    // The handler refers to a local variable, so it is removed before the test returns.
    Engine::SceneManager::RemoveSceneLoaded(handle);

    ASSERT_EQ(analytics->Ids(),
              (std::vector<std::string>{"LevelLoadingStart", "LevelLoadingEnd", "LevelStart"}));
    EXPECT_EQ(analytics->sent[0].values.size(), 0u);
    const auto* loadingTime = analytics->sent[1].values.Find("loading_time");
    ASSERT_NE(loadingTime, nullptr);
    ASSERT_NE(loadingTime->TryGet<float>(), nullptr);
    // The loading time is counted in seconds at 60 frames per second: a load that ends 3 frames
    // after its start event reports 3 / 60 = 0.05.
    EXPECT_FLOAT_EQ(*loadingTime->TryGet<float>(),
                    static_cast<float>(analytics->sent[1].frame - analytics->sent[0].frame) / 60.0f);
    EXPECT_GT(*loadingTime->TryGet<float>(), 0.0f);
    EXPECT_EQ(analytics->sent[1].frame, loadedFrame);
    EXPECT_EQ(analytics->sent[2].frame, loadedFrame + 1);
    EXPECT_EQ(analytics->sent[2].values.size(), 0u);
}

TEST_F(LevelServiceTest, TheBootstrapLoadsWithoutEvents) {
    // Makes a level the active scene first; otherwise Bootstrap would be active from the start and
    // the last check would prove nothing.
    Engine::SceneManager::LoadScene("Level_001");
    auto task = service->LoadBootstrap();
    Finish(task);
    EXPECT_THAT(loaded, ElementsAre("Level_001", "Bootstrap"));
    EXPECT_TRUE(analytics->sent.empty());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Bootstrap");
}

TEST_F(LevelServiceTest, ACallWhileALoadIsInFlightLoadsNothingMore) {
    auto first = service->LoadLevel(2);
    auto tapAgain = service->LoadLevel(2);
    auto bootstrap = service->LoadBootstrap();
    // An ignored call returns a finished, successful task, so a caller waiting on it goes on at
    // once. Both kinds of load share this rule, and each ignored call logs one warning.
    EXPECT_TRUE(tapAgain.IsCompletedSuccessfully());
    EXPECT_TRUE(bootstrap.IsCompletedSuccessfully());
    EXPECT_EQ(engine.Console().Count(LogType::Warning), 2u);
    Finish(first);
    EXPECT_THAT(loaded, ElementsAre("Level_002"));
    EXPECT_EQ(analytics->sent.size(), 3u);

    // Once done, the next load goes ahead.
    auto next = service->LoadLevel(3);
    Finish(next);
    EXPECT_THAT(loaded, ElementsAre("Level_002", "Level_003"));
}

TEST_F(LevelServiceTest, AFailingSceneLoadFailsTheTaskAndFreesTheService) {
    levels->maxLevel = 10;
    // Replaces the fixture's builder, so that even a valid level name fails to load.
    Engine::SceneManager::SetSceneBuilder(
        [](Engine::Scene&, const std::string& name) { throw std::runtime_error("no scene named " + name); });
    auto task = service->LoadLevel(4);
    Finish(task);
    EXPECT_TRUE(task.IsFaulted());
    // The loading mark has to be cleared on failure too, or later loads would be ignored as
    // overlapping.
    EXPECT_FALSE(service->IsLoading());
}

TEST_F(LevelServiceTest, ARefusedAnalyticsEventIsLoggedAndTheLoadGoesOn) {
    analytics->refusedIds = {"LevelLoadingStart", "LevelStart"};
    auto task = service->LoadLevel(1);
    Finish(task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_THAT(loaded, ElementsAre("Level_001"));
    // The recorder lists only accepted events, so the two refused ones are missing here and appear
    // as errors in the console instead.
    EXPECT_EQ(analytics->Ids(), std::vector<std::string>{"LevelLoadingEnd"});
    EXPECT_TRUE(
        engine.Console().Contains(LogType::Error, "Analytics event 'LevelLoadingStart' was not sent"));
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "Analytics event 'LevelStart' was not sent"));
}

}  // namespace
