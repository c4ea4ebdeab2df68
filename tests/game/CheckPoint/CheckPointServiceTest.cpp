/*
 * Checks when the state of all planes is saved during a flight. StartGame takes a first snapshot
 * and begins watching, and after that each fixed step compares the user's distance with the next
 * checkpoint. The tests move planes by setting their traveled distance and then run a step, since
 * nothing is noticed in between. Checkpoints are fractions of the track length, so with a length
 * of 100 they lie at 25, 50 and 75.
 */
#include "game/Scripts/CheckPoint/CheckPointService.h"

#include <gtest/gtest.h>

#include "tests/game/Airplane/AirplaneTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using AirplaneTestRig::Rig;

class CheckPointServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        _rig.Track->Length = 100.0;
        _rig.Track->Points = {{0.25f}, {0.5f}, {0.75f}};
        _user = _rig.AddPlane(1, true);
        _bot = _rig.AddPlane(2, false, _botConfig);
        // The bot starts beyond two checkpoints, so a snapshot set off by a bot's distance would
        // show up in the tests.
        _rig.PhysicsOf(_bot).Traveled = 60.0f;
    }
    void TearDown() override { _service->Dispose(); }
    void MoveUser(float distance) { _rig.PhysicsOf(_user).Traveled = distance; }
    float SavedDistanceOf(const ICheckPointService::SaveData& data, std::size_t index) {
        return data.SaveDataItemsCollection.at(index).LogicSaveData.MovementPosition.z;
    }

    Rig _rig;
    // The service is declared after the rig because it is built from the rig's planes, track and
    // game loop.
    std::shared_ptr<CheckPointService> _service =
        std::make_shared<CheckPointService>(_rig.Airplanes, _rig.Track, _rig.GameLoopPtr());
    std::shared_ptr<BotConfig> _botConfig = std::make_shared<BotConfig>();
    std::shared_ptr<IAirplaneLogic> _user;
    std::shared_ptr<IAirplaneLogic> _bot;
};

TEST_F(CheckPointServiceTest, StartGameSnapshotsEveryPlaneAndItsPilot) {
    _service->StartGame();
    const auto data = _service->CurrentSaveData();
    ASSERT_EQ(data.SaveDataItemsCollection.size(), 2u);
    const auto& user = data.SaveDataItemsCollection[0];
    EXPECT_EQ(user.LogicSaveData.PlayerId, PlayerUniqueId(1));
    EXPECT_TRUE(user.PilotSaveData.IsUser);
    EXPECT_EQ(user.PilotSaveData.BotConfig, nullptr);
    const auto& bot = data.SaveDataItemsCollection[1];
    EXPECT_FALSE(bot.PilotSaveData.IsUser);
    EXPECT_EQ(bot.PilotSaveData.BotConfig, _botConfig);
    EXPECT_FLOAT_EQ(bot.LogicSaveData.MovementPosition.z, 60.0f);
}

// The comparison is strict: 25 does not pass the checkpoint at 25, but 26 does. A snapshot covers
// all planes, so the bot's 70 is saved although only the user set it off.
TEST_F(CheckPointServiceTest, SnapshotsWhenTheUserPassesACheckpointButNotOnIt) {
    _service->StartGame();
    MoveUser(25.0f);  // exactly on the first checkpoint
    _rig.Engine.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(SavedDistanceOf(_service->CurrentSaveData(), 0), 0.0f);

    const auto before = _service->CurrentSaveData();
    MoveUser(26.0f);
    _rig.PhysicsOf(_bot).Traveled = 70.0f;
    _rig.Engine.RunFixedSteps(1);
    const auto after = _service->CurrentSaveData();
    EXPECT_FLOAT_EQ(SavedDistanceOf(after, 0), 26.0f);
    EXPECT_FLOAT_EQ(SavedDistanceOf(after, 1), 70.0f);
    EXPECT_FLOAT_EQ(SavedDistanceOf(before, 0), 0.0f) << "an earlier snapshot keeps its items";
}

// At 90 the plane is beyond all three checkpoints, but each step uses up just one. The saved
// distances are therefore 90, 91 and 92, and the fourth step at 93 finds no checkpoint left.
TEST_F(CheckPointServiceTest, PassesOneCheckpointPerStepWhenThePlaneJumpsPastSeveral) {
    _service->StartGame();
    MoveUser(90.0f);
    _rig.Engine.RunFixedSteps(1);
    MoveUser(91.0f);
    _rig.Engine.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(SavedDistanceOf(_service->CurrentSaveData(), 0), 91.0f) << "second checkpoint, next step";
    MoveUser(92.0f);
    _rig.Engine.RunFixedSteps(1);
    MoveUser(93.0f);
    _rig.Engine.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(SavedDistanceOf(_service->CurrentSaveData(), 0), 92.0f) << "all three were passed";
}

// A new snapshot would hold only the bot, so a size of 2 shows that the old one was kept.
TEST_F(CheckPointServiceTest, WithoutAUserPlaneNothingIsSaved) {
    _service->StartGame();
    _rig.Airplanes->DisposeLogic(_user);
    _rig.PhysicsOf(_bot).Traveled = 99.0f;
    _rig.Engine.RunFixedSteps(1);
    EXPECT_EQ(_service->CurrentSaveData().SaveDataItemsCollection.size(), 2u) << "still the start snapshot";
}

// After the restart the next checkpoint is the one at 25 again, so 31 is saved. If the service
// still waited for the one at 50, the saved distance would stay at 30.
TEST_F(CheckPointServiceTest, StartGameTwiceRestartsFromTheFirstCheckpointWithOneSubscription) {
    _service->StartGame();
    MoveUser(30.0f);
    _rig.Engine.RunFixedSteps(1);
    _service->StartGame();  // a second subscription in the slot would be refused with an error
    EXPECT_FALSE(_rig.Engine.Console().Contains(Engine::LogType::Error, "Can't add more subscribers"));
    EXPECT_FLOAT_EQ(SavedDistanceOf(_service->CurrentSaveData(), 0), 30.0f) << "the new start snapshot";
    MoveUser(31.0f);
    _rig.Engine.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(SavedDistanceOf(_service->CurrentSaveData(), 0), 31.0f) << "the first checkpoint again";
}

// Finishing leaves an empty snapshot, and 60 would pass two checkpoints if the service were still
// watching.
TEST_F(CheckPointServiceTest, FinishGameForgetsTheSnapshotAndStopsWatching) {
    _service->StartGame();
    _service->FinishGame();
    MoveUser(60.0f);
    _rig.Engine.RunFixedSteps(1);
    EXPECT_TRUE(_service->CurrentSaveData().SaveDataItemsCollection.empty());
}

TEST_F(CheckPointServiceTest, ATrackWithoutCheckpointsKeepsOnlyTheStartSnapshot) {
    // The points are removed before StartGame, so the game begins with no next checkpoint to
    // compare against.
    _rig.Track->Points.clear();
    _service->StartGame();
    MoveUser(80.0f);
    _rig.Engine.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(SavedDistanceOf(_service->CurrentSaveData(), 0), 0.0f);
}

}  // namespace
