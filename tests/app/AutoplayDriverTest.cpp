#include "app/AutoplayDriver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/Loop/Time.h"
#include "game/Scripts/Game/Main/GameMainFeature.h"
#include "tests/support/GameFlowScope.h"
#include "tests/support/TestEngine.h"

namespace AutoplayDriverTests {

TEST(AutoplayDriverTest, ALobbyThatNeverShowsIsGivenUpAfterItsTimeOut) {
    Testing::TestEngine engine;
    std::ostringstream progress;
    App::AutoplayDriver driver(3, &progress);
    int frames = 0;
    for (; frames < 10000 && !driver.Done(); ++frames) {
        driver.BeforeFrame();
        engine.Step();
    }
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.GaveUp());
    EXPECT_TRUE(driver.Results().empty());
    EXPECT_NEAR(Engine::Time::time(), App::AutoplayDriver::kLobbyTimeout, 0.1f);
    EXPECT_EQ(progress.str(), "autoplay: gave up waiting for the lobby after 60 s of simulated time\n");
    EXPECT_EQ(driver.Summary(),
              "  level  place  race time  crashes\n  0 levels of 3 finished, 0.00 s racing, 0 crashes\n");
}

// The game flow of one level over the real screens: the driver sees the lobby, taps play,
// races on the game screen's drag area, reads the finish screen and taps next, which loads the
// level after it.
TEST(AutoplayDriverFlowTest, PlaysALevelFromTheLobbyThroughTheRaceAndTapsNext) {
    Testing::GameFlowScope flow;
    flow.Levels->SetPassThroughLevelIndex(3);  // as the level service has it once level 3 loaded
    auto start = flow.Feature->StartGame();
    flow.Race->Await(std::move(start), "the game's start");
    std::ostringstream progress;
    App::AutoplayDriver driver(1, &progress);
    for (int frame = 0; frame < 60 * 300 && !driver.Done(); ++frame) {
        driver.BeforeFrame();
        flow.Race->Engine.Step();
    }
    ASSERT_TRUE(driver.Done());
    EXPECT_FALSE(driver.GaveUp()) << progress.str();
    ASSERT_EQ(driver.Results().size(), 1u);
    const auto& level = driver.Results()[0];
    EXPECT_TRUE(level.finished);
    EXPECT_EQ(level.level, 3);
    EXPECT_GE(level.place, 1);
    EXPECT_GT(level.raceTime, 20.0f);
    EXPECT_EQ(flow.Levels->loads, std::vector<int>{2}) << "next loads the level after the saved one";
    EXPECT_NE(progress.str().find("autoplay: level 3 finished: place "), std::string::npos) << progress.str();
}

}  // namespace AutoplayDriverTests
