/*
 * Checks how steps of the onboarding funnel become "Funnel" analytics events. A recording service
 * keeps what the funnel sends, and a fake level service supplies the level number. The level
 * decides which steps exist, the progress picks a band within the level, and a progress step goes
 * out once per funnel object. An unknown step throws to the caller, whereas a send that the
 * analytics service refuses is only logged.
 */
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"

#include <gtest/gtest.h>

#include "tests/analytics/Support/AnalyticsFixture.h"
#include "tests/game/Analytics/FakeLevelService.h"
#include "tests/support/RecordingAnalyticsService.h"

namespace AnalyticsTesting {
namespace {

using KalvoraGames::Zelvane::AnalyticsFunnelService;

class AnalyticsFunnelServiceTest : public AnalyticsFixture {
protected:
    // Gives the step names in sending order and checks on the way that nothing but funnel events
    // was recorded. It uses EXPECT because ASSERT works only in functions that return void.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& sent : analytics->sent) {
            EXPECT_EQ(sent.id, "Funnel");
            steps.push_back(*sent.values.At("step_id").TryGet<std::string>());
        }
        return steps;
    }

    std::shared_ptr<Testing::RecordingAnalyticsService> analytics =
        std::make_shared<Testing::RecordingAnalyticsService>();
    std::shared_ptr<FakeLevelService> level = std::make_shared<FakeLevelService>();
    // Declared last because it is built from the two fields above.
    AnalyticsFunnelService funnel{analytics, level};
};

TEST_F(AnalyticsFunnelServiceTest, AStepGoesOutAsTheFunnelEventWithItsIndex) {
    funnel.SendInitEvents();
    ASSERT_EQ(analytics->sent.size(), 2u);
    EXPECT_EQ(
        analytics->sent[0].values,
        (ParameterMap{{"funnel_id", "initial_onboarding"}, {"step_id", "00_01_install"}, {"index", 1000}}));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"00_01_install", "00_02_launchscreen_loading_start"}));
    funnel.SendEvent("03_03_level3_complete");
    // The index is 1000 times the step's place in the funnel, so the 28th and last step carries
    // 28000.
    EXPECT_EQ(analytics->sent.back().values.At("index"), ParameterValue(28000));
    EXPECT_THROW(funnel.SendEvent("99_unknown"), std::out_of_range);
}

TEST_F(AnalyticsFunnelServiceTest, ProgressBandsPickTheStepOfTheLevel) {
    struct Case {
        int level;
        float progress;
        // Null means that no step is due at this progress.
        const char* step;
    };
    // The rows sit on both sides of the band edges: on level 1, 0.2 gives a step and 0.21 gives
    // none. The numbers in the names do not rise with progress, as "screw_8" covers 0.42 to 0.6
    // and "screw_5" comes after it from 0.67. Sorting the bands by name would break them.
    const Case cases[] = {
        {1, 0.1f, nullptr},          {1, 0.12f, nullptr},          {1, 0.2f, "01_03_screw_1"},
        {1, 0.21f, nullptr},         {1, 0.3f, "01_04_screw_2"},   {1, 0.33f, nullptr},
        {1, 0.4f, "01_05_screw_4"},  {1, 0.42f, "01_07_screw_8"},  {1, 0.6f, "01_07_screw_8"},
        {1, 0.67f, "01_06_screw_5"}, {1, 0.7f, "01_06_screw_5"},   {1, 0.88f, "01_06_screw_5"},
        {1, 0.9f, "01_08_screw_11"}, {2, 0.15f, nullptr},          {2, 0.2f, "02_03_crag_right"},
        {2, 0.31f, nullptr},         {2, 0.4f, "02_04_screw"},     {2, 0.5f, "02_05_crag_left"},
        {2, 0.6f, nullptr},          {2, 0.7f, "02_06_crag_arch"}, {2, 0.9f, nullptr},
        {2, 0.95f, "02_07_screw"},   {3, 0.5f, nullptr},           {4, 0.2f, nullptr},
    };
    for (const Case& c : cases) {
        const char* step = AnalyticsFunnelService::ProgressStep(c.level, c.progress);
        // Null becomes an empty text on both sides, because a std::string may not be built from a
        // null pointer.
        EXPECT_EQ(step ? std::string(step) : "", c.step ? std::string(c.step) : "")
            << "level " << c.level << " progress " << c.progress;
    }
}

TEST_F(AnalyticsFunnelServiceTest, AProgressStepIsHandedOverOncePerRun) {
    // Fifty equal reports give one step, as when progress is reported again and again within a
    // band.
    for (int step = 0; step < 50; ++step) {
        funnel.SendLevelProgressEvent(0.2f);
    }
    funnel.SendLevelProgressEvent(0.3f);
    // Going back to an earlier band sends nothing, so the funnel has to remember the steps already
    // sent and not just the latest.
    funnel.SendLevelProgressEvent(0.2f);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"01_03_screw_1", "01_04_screw_2"}));
}

TEST_F(AnalyticsFunnelServiceTest, LevelStepsExistForTheFirstThreeLevelsOnly) {
    struct Case {
        int level;
        std::vector<std::string> steps;
    };
    // On level 4 none of the level methods sends a step; its single entry comes from the explicit
    // SendEvent below.
    const Case cases[] = {
        {1,
         {"01_01_level1_start", "01_02_click_start_race", "01_10_level1_complete",
          "01_11_click_next_button"}},
        {2,
         {"02_01_level2_start", "02_02_click_start_race", "02_08_level2_complete",
          "02_09_click_next_button"}},
        {3, {"03_01_level3_start", "03_02_click_start_race", "03_03_level3_complete"}},
        {4, {"01_09_crush_plane"}},
    };
    for (const Case& c : cases) {
        analytics->sent.clear();
        level->level = c.level;
        // A new funnel for each case, so that progress steps remembered from the previous level
        // can't hold any back.
        AnalyticsFunnelService service(analytics, level);
        service.SendLevelStartEvent();
        service.SendClickStartRaceEvent();
        service.SendLevelProgressEvent(0.2f);
        service.SendLevelCompleteEvent();
        service.SendEventPressNextButton();
        if (c.level == 4) {
            service.SendEvent("01_09_crush_plane");
        }
        auto steps = Steps();
        // At 0.2 levels 1 and 2 have a progress step, which lands third, after the start and the
        // click. Level 3 has none there, so nothing is removed.
        if (c.level <= 2) {
            steps.erase(steps.begin() + 2);  // the progress step, checked above
        }
        EXPECT_EQ(steps, c.steps) << "level " << c.level;
    }
}

TEST_F(AnalyticsFunnelServiceTest, ARefusedSendIsLoggedAndTheGameGoesOn) {
    analytics->refusedIds.insert("Funnel");
    // The refusal is caught inside the funnel, so a failure in analytics doesn't stop the game.
    // The log names both the place that caught it and the event that was refused.
    EXPECT_NO_THROW(funnel.SendInitEvents());
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "AnalyticsFunnelService.SendEvent"));
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "Analytics event 'Funnel' was not sent"));
}

}  // namespace
}  // namespace AnalyticsTesting
