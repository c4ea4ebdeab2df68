#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "game/Scripts/Airplane/AirplaneService.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/CheckPoint/CheckPointService.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/Match/MatchService.h"
#include "game/Scripts/Track/TrackService.h"
#include "tests/support/RaceHarness.h"

namespace {

using namespace KalvoraGames::Zelvane;

struct RaceResult {
    std::vector<int> places;
    std::vector<float> strafes;
    std::vector<float> traveled;
    int finishedEvents = 0;
    bool allDone = false;
    float maxAbsStrafe = 0.0f;
};

// Runs Level_001 with the user steering by a finger that sweeps across the screen.
RaceResult RunRace(int seed) {
    Testing::RaceHarness race({"Level_001", 10, seed});
    race.StartRace();
    RaceResult result;
    // The race state takes a finished plane out of the race (to its landing flight); until
    // that state exists the test does it after the frame that gave the place.
    std::vector<std::shared_ptr<IAirplaneLogic>> finished;
    std::vector<std::shared_ptr<IAirplaneLogic>> done;
    auto onFinished = [&](std::shared_ptr<IAirplaneLogic> plane) {
        ++result.finishedEvents;
        finished.push_back(plane);
    };
    auto a = race.Events->PlayerFinished().Subscribe(onFinished);
    auto b = race.Events->BotFinished().Subscribe(onFinished);
    std::map<int, std::pair<float, float>> poses;
    for (int step = 0; step < 20000 && done.size() < race.Planes.size(); ++step) {
        race.SetFinger(0.5f + 0.3f * std::sin(static_cast<float>(step) * 0.01f));
        race.StepFixed();
        for (const auto& plane : finished) {
            poses[plane->PlayerId().Id] = {plane->PhysicsController()->Strafe(),
                                           plane->PhysicsController()->TraveledDistance()};
            race.Airplanes->DisposeLogic(plane);
            done.push_back(plane);
        }
        finished.clear();
        for (const auto& plane : race.Airplanes->GetAirplanesInner()) {
            result.maxAbsStrafe =
                std::max(result.maxAbsStrafe, std::abs(plane->PhysicsController()->Strafe()));
        }
    }
    race.Engine.RunFrames(2);
    result.allDone = done.size() == race.Planes.size();
    for (const auto& plane : race.Planes) {
        const auto info = race.Match->FindPlayerParticipantInfo(plane->PlayerId());
        result.places.push_back(info ? info->Place : 0);
        result.strafes.push_back(poses[plane->PlayerId().Id].first);
        result.traveled.push_back(poses[plane->PlayerId().Id].second);
    }
    result.strafes.push_back(race.Track->TrackWidth());
    return result;
}

TEST(RaceIntegrationTest, EveryPlaneReachesTheEndBetweenTheWallsWithOnePlaceEach) {
    const auto result = RunRace(7);
    ASSERT_TRUE(result.allDone) << "the race did not end";
    const float width = result.strafes.back();
    EXPECT_LE(result.maxAbsStrafe, width / 2.0f + 1.0f) << "a plane left the track";
    std::set<int> places(result.places.begin(), result.places.end());
    EXPECT_EQ(places.size(), result.places.size()) << "every place is given once";
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), static_cast<int>(result.places.size()));
    EXPECT_EQ(result.finishedEvents, static_cast<int>(result.places.size()));
}

TEST(RaceIntegrationTest, TheSameSeedGivesTheSameStandingsAndFinalPoses) {
    const auto first = RunRace(3);
    const auto second = RunRace(3);
    EXPECT_EQ(first.places, second.places);
    EXPECT_EQ(first.strafes, second.strafes);
    EXPECT_EQ(first.traveled, second.traveled);
}

TEST(RaceIntegrationTest, TheUsersCheckpointDataIsSavedAsItPassesEachCheckpoint) {
    Testing::RaceHarness race({"Level_001", 10, 5});
    race.StartRace();
    const auto userItem = [&]() -> std::optional<AirplaneLogicSaveData> {
        for (const auto& item : race.CheckPoints->CurrentSaveData().SaveDataItemsCollection) {
            if (item.LogicSaveData.PlayerId == race.User->PlayerId()) {
                return item.LogicSaveData;
            }
        }
        return std::nullopt;
    };
    ASSERT_TRUE(userItem().has_value()) << "the start is the first restore point";
    const float length = static_cast<float>(race.Track->TrackLength());
    std::vector<float> savedAt;
    auto last = userItem()->MovementPosition;
    bool finished = false;
    auto a = race.Events->PlayerFinished().Subscribe([&](auto) { finished = true; });
    for (int step = 0; step < 20000 && !finished; ++step) {
        race.SetFinger(0.5f);
        race.StepFixed();
        const auto item = userItem();
        ASSERT_TRUE(item.has_value());
        if (item->MovementPosition != last) {
            last = item->MovementPosition;
            savedAt.push_back(race.User->PhysicsController()->TraveledDistance() / length);
        }
    }
    ASSERT_TRUE(finished);
    const auto& checkPoints = race.Track->CheckPoints();
    ASSERT_EQ(savedAt.size(), checkPoints.size());
    for (std::size_t i = 0; i < savedAt.size(); ++i) {
        EXPECT_GE(savedAt[i], checkPoints[i].PositionNormalized) << "checkpoint " << i;
        EXPECT_LT(savedAt[i], checkPoints[i].PositionNormalized + 0.01f) << "checkpoint " << i;
    }
}

}  // namespace
