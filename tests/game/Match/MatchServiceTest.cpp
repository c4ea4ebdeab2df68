/*
 * Checks how a race ranks its planes: finished ones first, in the order they finished, then those
 * still racing by distance. The tests set distances directly on the planes' physics and run
 * frames, in which the match service detects finishes and announces them through events. Handlers
 * in the fixture log each announcement and dispose of the plane, so a finished plane has left the
 * airplane service when its place is asked for. Place queries can be made at any time between
 * frames and must reflect the current distances and plane list.
 */
#include "game/Scripts/Match/MatchService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/Airplane/AirplaneTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using AirplaneTestRig::Rig;

class MatchServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a track of 100 units, a travelled distance can be read as a percentage.
        _rig.Track->Length = 100.0;
        // As the game flow does: a finished plane leaves the race at once.
        _subscriptions.push_back(
            _rig.Events->PlayerFinished().Subscribe([this](std::shared_ptr<IAirplaneLogic> plane) {
                _events.push_back("player " + plane->PlayerId().ToString());
                // The plane list shrinks while the service is still handling the frame's finishes,
                // so detection has to cope with removal from inside a handler.
                _rig.Airplanes->DisposeLogic(plane);
            }));
        _subscriptions.push_back(
            _rig.Events->BotFinished().Subscribe([this](std::shared_ptr<IAirplaneLogic> plane) {
                _events.push_back("bot " + plane->PlayerId().ToString());
                _rig.Airplanes->DisposeLogic(plane);
            }));
        // Comes after the subscriptions, so no finish can go unrecorded.
        _match->StartGame();
    }
    void TearDown() override {
        for (auto& subscription : _subscriptions) {
            // The handlers capture the fixture, so they are detached before it goes away.
            subscription->Dispose();
        }
        _match->Dispose();
    }
    // The distance is set after the plane has been added, and no frame runs in between. A plane
    // put at 100 or more counts as finished only at the next frame.
    std::shared_ptr<IAirplaneLogic> Plane(int id, bool isUser, float distance) {
        auto plane = _rig.AddPlane(id, isUser, isUser ? nullptr : _botConfig);
        _rig.PhysicsOf(plane).Traveled = distance;
        return plane;
    }
    // Places start at 1, so 0 is free to mean that the service knows no such participant.
    int PlaceOf(int id) {
        const auto info = _match->FindPlayerParticipantInfo(PlayerUniqueId(id));
        return info.has_value() ? info->Place : 0;
    }

    Rig _rig;
    std::shared_ptr<MatchService> _match =
        std::make_shared<MatchService>(_rig.Airplanes, _rig.GameLoopPtr(), _rig.Events);
    std::shared_ptr<BotConfig> _botConfig = std::make_shared<BotConfig>();
    std::vector<std::shared_ptr<CustomDisposableAction>> _subscriptions;
    std::vector<std::string> _events;
};

TEST_F(MatchServiceTest, WithNobodyFinishedPlacesFollowDistance) {
    Plane(1, true, 30.0f);
    Plane(2, false, 80.0f);
    Plane(3, false, 50.0f);
    EXPECT_EQ(PlaceOf(2), 1);
    EXPECT_EQ(PlaceOf(3), 2);
    EXPECT_EQ(PlaceOf(1), 3);
    const auto user = _match->FindUserPlayerParticipantInfo();
    ASSERT_TRUE(user.has_value());
    EXPECT_TRUE(user->IsUser());
    EXPECT_FALSE(user->HasFinished);
}

// The order of one query is kept for the next while nothing moved: a move, a new plane or a
// plane gone between two queries must still reorder.
TEST_F(MatchServiceTest, PlacesFollowMovesAndPlaneListChangesBetweenQueries) {
    Plane(1, true, 30.0f);
    auto bot = Plane(2, false, 80.0f);
    EXPECT_EQ(PlaceOf(1), 2);
    // From 80 down to 20, behind the user at 30.
    _rig.PhysicsOf(bot).Traveled = 20.0f;
    EXPECT_EQ(PlaceOf(1), 1);
    EXPECT_EQ(_match->FindPlayerPlace(PlayerUniqueId(2)), 2);
    // At 40 the new plane leads, with the user second and the bot third.
    Plane(3, false, 40.0f);
    EXPECT_EQ(PlaceOf(3), 1);
    EXPECT_EQ(PlaceOf(1), 2);
    _rig.Airplanes->DisposeLogic(bot);
    // The bot left without finishing, so unlike a finished plane it has no place to keep.
    EXPECT_EQ(PlaceOf(2), 0);
    EXPECT_EQ(_match->FindUserPlayerPlace(), 2);
}

// One query of several places (with the user's or without) answers each as its own query does:
// a finished plane (still in the list under its id), planes level on distance, an unknown id;
// and it reads the planes anew, so a move between two such queries reorders.
TEST_F(MatchServiceTest, APlacesQueryGivesEveryPlaneThePlaceOfItsOwnQuery) {
    Plane(9, false, 100.0f);
    _rig.Engine.RunFrames(1);
    // The first plane 9 finished and was disposed of by the handler. This one brings the id back
    // into the list, so it is both finished and racing.
    Plane(9, false, 100.0f);
    Plane(1, true, 30.0f);
    auto bot = Plane(2, false, 50.0f);
    for (int id = 3; id <= 8; ++id) {
        // Planes 4, 6 and 8 are level with bot 2 at 50; planes 3, 5 and 7 are level with the user
        // at 30.
        Plane(id, false, id % 2 == 0 ? 50.0f : 30.0f);
    }
    const std::vector<PlayerUniqueId> ids{PlayerUniqueId(9), PlayerUniqueId(2), PlayerUniqueId(4),
                                          PlayerUniqueId(7), PlayerUniqueId(1), PlayerUniqueId(42)};
    const auto expectSameAsOneByOne = [&](const char* when) {
        // Filled with -1, which is no valid answer, so an entry that the query leaves unwritten
        // shows up.
        std::vector<int> places(ids.size(), -1);
        _match->FindPlayerPlaces(ids, places);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(places[i], _match->FindPlayerPlace(ids[i])) << when << ", plane " << ids[i].Id;
        }
        std::vector<int> withUser(ids.size(), -1);
        EXPECT_EQ(_match->FindUserAndPlayerPlaces(ids, withUser), _match->FindUserPlayerPlace()) << when;
        EXPECT_EQ(withUser, places) << when;
        return places;
    };
    const auto before = expectSameAsOneByOne("level planes");
    EXPECT_EQ(before.front(), 1);
    EXPECT_EQ(before.back(), 0);
    _rig.PhysicsOf(bot).Traveled = 10.0f;
    const auto after = expectSameAsOneByOne("after a move");
    // One finish place plus nine planes in the list (1 to 8 and the second plane 9) make 10. The
    // rebuilt plane takes up a racing place too.
    EXPECT_EQ(after[1], 10) << "the moved plane is last";
}

TEST_F(MatchServiceTest, PlanesFinishInTheOrderTheyReachTheEndAndAreAnnounced) {
    const auto bot = Plane(2, false, 90.0f);
    const auto user = Plane(1, true, 95.0f);
    const auto slow = Plane(3, false, 10.0f);

    _rig.PhysicsOf(bot).Traveled = 100.0f;  // exactly the track length finishes
    _rig.Engine.RunFrames(1);
    _rig.PhysicsOf(user).Traveled = 120.0f;
    // The two finishes are in separate frames, so the bot keeps first place although the user goes
    // farther, 120 against 100.
    _rig.Engine.RunFrames(1);

    EXPECT_EQ(_events, (std::vector<std::string>{"bot 2", "player 1"}));
    const auto userInfo = _match->FindUserPlayerParticipantInfo();
    ASSERT_TRUE(userInfo.has_value());
    EXPECT_EQ(userInfo->Place, 2) << "the user keeps its finish place";
    EXPECT_TRUE(userInfo->HasFinished);
    const std::vector<PlayerUniqueId> ids{PlayerUniqueId(3), PlayerUniqueId(2)};
    std::vector<int> places(ids.size());
    EXPECT_EQ(_match->FindUserAndPlayerPlaces(ids, places), 2);
    // Answers follow the order of the ids passed in, not the ranking: plane 3 is third and plane 2
    // first.
    EXPECT_EQ(places, (std::vector<int>{3, 1}));
    // The bot's plane is already disposed, so its config must have been kept with the finish
    // record.
    EXPECT_EQ(_match->FindPlayerParticipantInfo(PlayerUniqueId(2))->BotConfig, _botConfig);
    EXPECT_EQ(PlaceOf(3), 3) << "racing planes rank after the finished ones";
    EXPECT_FALSE(_match->FindPlayerParticipantInfo(PlayerUniqueId(3))->HasFinished);
}

TEST_F(MatchServiceTest, PlanesFinishingInOneFrameGetPlacesInServiceOrder) {
    Plane(5, false, 100.0f);
    // Farther along than plane 5 but added later. Within one frame the order of the list decides,
    // not the distance.
    Plane(4, false, 150.0f);
    _rig.Engine.RunFrames(1);
    EXPECT_EQ(_events, (std::vector<std::string>{"bot 5", "bot 4"}));
    EXPECT_EQ(PlaceOf(5), 1);
    EXPECT_EQ(PlaceOf(4), 2);
}

TEST_F(MatchServiceTest, WithoutAUserPlaneTheUserLookupAnswersNone) {
    Plane(2, false, 10.0f);
    EXPECT_FALSE(_match->FindUserPlayerParticipantInfo().has_value());
    EXPECT_FALSE(_match->FindPlayerParticipantInfo(PlayerUniqueId(7)).has_value());
}

TEST_F(MatchServiceTest, FinishGameStopsDetectionAndStartGameForgetsPlaces) {
    Plane(2, false, 100.0f);
    _rig.Engine.RunFrames(1);
    ASSERT_EQ(PlaceOf(2), 1);

    _match->FinishGame();
    // Stands at the finish, but with the game finished no frame may detect it, so the event count
    // stays at 1.
    Plane(3, false, 100.0f);
    _rig.Engine.RunFrames(1);
    EXPECT_EQ(_events.size(), 1u);
    EXPECT_EQ(_match->State, MatchService::EState::Inited);

    _match->StartGame();
    // Plane 2 was disposed of when it finished, so the emptied list was the last trace of it.
    EXPECT_EQ(PlaceOf(2), 0) << "the finished list was emptied";
    _rig.Engine.RunFrames(1);
    // Plane 3 was still waiting at the finish, and the new game counts it as the first to arrive.
    EXPECT_EQ(PlaceOf(3), 1);
}

}  // namespace

TEST_F(MatchServiceTest, APlaneWithAPlaceIsNeverPlacedAgain) {
    Plane(2, false, 100.0f);
    _rig.Engine.RunFrames(1);
    ASSERT_EQ(PlaceOf(2), 1);
    // A plane of the same id at the finish again (rebuilt after it finished).
    Plane(2, false, 100.0f);
    Plane(3, false, 100.0f);
    _rig.Engine.RunFrames(1);
    // The rebuilt plane is not announced a second time, and it uses up no place: plane 3 gets 2,
    // not 3.
    EXPECT_EQ(_events, (std::vector<std::string>{"bot 2", "bot 3"}));
    EXPECT_EQ(PlaceOf(3), 2);
}
