/*
 * Plays whole races on Level_001, one fixed step at a time, and checks who finishes, who crashes,
 * where planes fly and land, and that one seed repeats the same race. RunRace plays a race to its
 * end and copies what the tests need into a RaceResult, because its harness is gone once it
 * returns. The fixture runs that race once for the suite, so its tests share one result and may
 * only read it. The steering, crash and checkpoint tests build their own harness, since they act
 * or look between steps. The finger is set before the step that should feel it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/Loop/Time.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/Airplane/AirplaneService.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/CheckPoint/CheckPointService.h"
#include "game/Scripts/Game/Finish/FinishViewLayout.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/Match/MatchService.h"
#include "game/Scripts/Track/TrackService.h"
#include "tests/support/RaceHarness.h"

namespace {

using namespace KalvoraGames::Zelvane;

// A seed whose race has bots crash into obstacles and the player crash when not protected.
constexpr int kSeed = 5;
constexpr int kBots = 10;
// Caps the race loops, so a race that does not end fails an assertion instead of hanging the run.
// With steps of 0.02 s this is 400 s of race time.
constexpr int kLongestRaceSteps = 20000;

// One finish event as its handler saw it: step is the loop index of the fixed step that raised it,
// and userEvent tells PlayerFinished from BotFinished.
struct FinishSeen {
    int id = 0;
    int step = 0;
    bool userEvent = false;
    float traveled = 0.0f;
};

struct RaceResult {
    bool allDone = false;
    int planes = 0;
    int userId = 0;
    float trackLength = 0.0f;
    float trackWidth = 0.0f;
    // Largest sideways distance from the middle, left or right, over the planes still listed after
    // each step.
    float maxAbsStrafe = 0.0f;
    // Finish events in the order they were raised.
    std::vector<FinishSeen> finishEvents;
    std::vector<Testing::RaceHarness::FinishRecord> finishes;
    // Match places after the race, by plane id (0: none).
    std::map<int, int> places;
    // Kept in crash order and with the user included, so that two runs can be compared; the set
    // below leaves the user out.
    std::vector<int> crashedIds;
    std::set<int> crashedBotIds;
    std::map<int, int> crashEvents;
    int userDeaths = 0;
    // Distance of each landing model, once its flight is over, from its finish point.
    std::vector<float> landingErrors;
    // Stays 0 when the track's finish view is not a FinishViewLayout, which makes the landing test
    // fail at its first assertion.
    int finishPoints = 0;
};

// Level_001 with the user steering by a finger that sweeps across the screen and ten bots
// (a crashed bot is replaced until the player finishes), run until every plane has finished
// or crashed, then until the landing flights are over.
// The player's plane is indestructible, so the race is one run of the track (a player crash
// rebuilds every plane from the checkpoint, which has its own test below).
RaceResult RunRace(int seed) {
    Testing::RaceHarness race({"Level_001", kBots, seed, true});
    race.StartRace();
    RaceResult result;
    result.userId = race.User->PlayerId().Id;
    result.trackLength = static_cast<float>(race.Track->TrackLength());
    result.trackWidth = race.Track->TrackWidth();
    int step = 0;
    // Makes one handler per event. The flag is captured by value because the parameter is gone
    // once the outer lambda returns, while step is captured by reference so that each event
    // records the step then running.
    const auto seen = [&](bool user) {
        return [&, user](std::shared_ptr<IAirplaneLogic> plane) {
            result.finishEvents.push_back(
                {plane->PlayerId().Id, step, user, plane->PhysicsController()->TraveledDistance()});
        };
    };
    auto a = race.Events->PlayerFinished().Subscribe(seen(true));
    auto b = race.Events->BotFinished().Subscribe(seen(false));
    for (; step < kLongestRaceSteps && !race.AllDone(); ++step) {
        // The finger swings between 0.2 and 0.8 of the screen, one full sweep taking about 628
        // steps (2 pi / 0.01). At step 157 the sine is close to 1 and the finger is at 0.8.
        race.SetFinger(0.5f + 0.3f * std::sin(static_cast<float>(step) * 0.01f));
        race.StepFixed();
        for (const auto& plane : race.Airplanes->GetAirplanesInner()) {
            result.maxAbsStrafe =
                std::max(result.maxAbsStrafe, std::abs(plane->PhysicsController()->Strafe()));
        }
    }
    // The loop also stops at the step cap, so the result has to record whether the race really
    // ended.
    result.allDone = race.AllDone();
    // Every plane of the race, the bots topped up after crashes included.
    result.planes = static_cast<int>(race.Planes.size());
    // A negative value means that no finger is held.
    race.SetFinger(-1.0f);

    auto* layout = dynamic_cast<FinishViewLayout*>(race.Track->FinishViewLayout());
    if (layout != nullptr) {
        result.finishPoints = static_cast<int>(layout->AirplaneFinishPoints.size());
        // Turns the flight time in seconds into frames at 60 a second, rounded up, with ten to
        // spare: 2.5 s gives 150 + 10 = 160 frames. Measuring earlier would catch models still on
        // their way.
        race.Engine.RunFrames(static_cast<int>(std::ceil(layout->AirplaneLandingDuration * 60.0f)) + 10);
        const auto models = race.LandingModels();
        // Model i is measured against point i. Stopping at the shorter list covers both fewer
        // finishers than points and more finishers than points.
        for (std::size_t i = 0; i < models.size() && i < layout->AirplaneFinishPoints.size(); ++i) {
            result.landingErrors.push_back(Engine::Vector3::Distance(
                models[i]->transform().position(), layout->AirplaneFinishPoints[i].Get()->position()));
        }
    }
    result.finishes = race.Finishes;
    for (const auto& plane : race.Planes) {
        // A plane that is unknown to the match or has not finished gets 0, so each plane in
        // race.Planes has an entry and the tests can look it up with at().
        const auto info = race.Match->FindPlayerParticipantInfo(plane->PlayerId());
        result.places[plane->PlayerId().Id] = info && info->HasFinished ? info->Place : 0;
    }
    for (const auto& plane : race.Crashed) {
        result.crashedIds.push_back(plane->PlayerId().Id);
        if (plane->PlayerId().Id != result.userId) {
            result.crashedBotIds.insert(plane->PlayerId().Id);
        }
    }
    result.crashEvents = race.CrashEvents;
    result.userDeaths = race.UserDeaths;
    return result;
}

// Holds the one race that the tests below share. It is played in SetUpTestSuite, before the first
// of them, and dropped after the last, so Race() may only be called from inside a test of this
// suite.
class RaceIntegrationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { _race = RunRace(kSeed); }
    static void TearDownTestSuite() { _race.reset(); }
    static const RaceResult& Race() { return *_race; }

private:
    static std::optional<RaceResult> _race;
};

// Starts empty, so no race is played during static initialization, before the test framework is
// running.
std::optional<RaceResult> RaceIntegrationTest::_race;

// The books must balance: finishers plus crashed bots equal all planes that took part. If three of
// ten bots crash and are replaced, 14 planes took part, 11 of them finish and 3 crash. The user
// must not have died, because crashedBotIds leaves the user out and the sum would come up short.
TEST_F(RaceIntegrationTest, EveryPlaneFinishesOrCrashesOutAndTheRaceEnds) {
    const auto& race = Race();
    ASSERT_TRUE(race.allDone) << "the race did not end";
    ASSERT_EQ(race.userDeaths, 0);
    std::set<int> finished;
    for (const auto& record : race.finishes) {
        EXPECT_TRUE(finished.insert(record.PlayerId.Id).second)
            << "plane " << record.PlayerId.Id << " finished twice";
        EXPECT_EQ(race.crashedBotIds.count(record.PlayerId.Id), 0u) << "a crashed plane was given a place";
    }
    EXPECT_EQ(static_cast<int>(finished.size() + race.crashedBotIds.size()), race.planes);
}

// Compares two independent records of the race, the harness's finish records and the events caught
// in RunRace, entry by entry. The sizes are asserted first because both lists are read with the
// same index.
TEST_F(RaceIntegrationTest, PlacesOneToNAreGivenOnceEachInTheOrderPlanesReachTheEnd) {
    const auto& race = Race();
    ASSERT_TRUE(race.allDone);
    ASSERT_EQ(race.finishEvents.size(), race.finishes.size());
    ASSERT_FALSE(race.finishes.empty());
    for (std::size_t i = 0; i < race.finishes.size(); ++i) {
        const auto& record = race.finishes[i];
        EXPECT_EQ(record.Place, static_cast<int>(i) + 1);
        EXPECT_EQ(race.places.at(record.PlayerId.Id), record.Place) << "the match standings agree";
        EXPECT_GE(record.TraveledDistance, race.trackLength) << "place " << record.Place << " before the end";
        EXPECT_EQ(race.finishEvents[i].id, record.PlayerId.Id);
        EXPECT_EQ(race.finishEvents[i].userEvent, record.PlayerId.Id == race.userId)
            << "the player's finish raises PlayerFinished, a bot's BotFinished";
        // Two planes may cross the line in the same fixed step, so equal steps are accepted and
        // only a step back in time fails.
        if (i > 0) {
            EXPECT_GE(race.finishEvents[i].step, race.finishEvents[i - 1].step);
        }
    }
    const int userEvents = static_cast<int>(std::count_if(race.finishEvents.begin(), race.finishEvents.end(),
                                                          [](const auto& e) { return e.userEvent; }));
    EXPECT_EQ(userEvents, 1) << "the player finishes once";
}

TEST_F(RaceIntegrationTest, BotsThatTouchObstaclesCrashAndLeaveTheRace) {
    const auto& race = Race();
    // Without at least one crashed bot the loop below would pass without checking anything.
    ASSERT_FALSE(race.crashedBotIds.empty()) << "no bot met an obstacle";
    for (const int id : race.crashedBotIds) {
        // A bot without a crash event reads as 0 and fails with its id; calling at() directly
        // would throw instead.
        EXPECT_GT(race.crashEvents.count(id) ? race.crashEvents.at(id) : 0, 0) << "bot " << id;
        EXPECT_EQ(race.places.at(id), 0) << "bot " << id << " crashed and has no place";
    }
}

TEST_F(RaceIntegrationTest, EveryPlaneStaysBetweenTheWalls) {
    const auto& race = Race();
    // Strafe is measured from the middle of the track, so half the width is the wall, with one
    // unit of slack: a track 20 wide allows up to 11.
    EXPECT_LE(race.maxAbsStrafe, race.trackWidth / 2.0f + 1.0f) << "a plane left the track";
}

TEST_F(RaceIntegrationTest, FinishedPlanesLandOnTheFinishPointsInFinishOrder) {
    const auto& race = Race();
    ASSERT_GT(race.finishPoints, 0);
    // Only as many planes land as there are points: 11 finishers and 3 points give 3 flights, and
    // 2 finishers give 2.
    const auto expected = std::min(race.finishes.size(), static_cast<std::size_t>(race.finishPoints));
    ASSERT_EQ(race.landingErrors.size(), expected) << "one landing flight per finish point taken";
    for (std::size_t i = 0; i < race.landingErrors.size(); ++i) {
        EXPECT_LT(race.landingErrors[i], 0.01f) << "landing flight " << i;
    }
}

// Plays the race a second time in the same process, so state left behind by the first race would
// show up too. The floats are compared exactly on purpose, as even a tiny drift means the run is
// not repeatable.
TEST_F(RaceIntegrationTest, TheSameSeedGivesTheSameStandingsCrashesAndFinalPoses) {
    const auto& first = Race();
    const auto second = RunRace(kSeed);
    EXPECT_EQ(first.places, second.places);
    EXPECT_EQ(first.crashedIds, second.crashedIds);
    ASSERT_EQ(first.finishes.size(), second.finishes.size());
    for (std::size_t i = 0; i < first.finishes.size(); ++i) {
        EXPECT_EQ(first.finishes[i].PlayerId, second.finishes[i].PlayerId);
        EXPECT_EQ(first.finishes[i].Strafe, second.finishes[i].Strafe);
        EXPECT_EQ(first.finishes[i].TraveledDistance, second.finishes[i].TraveledDistance);
    }
}

// The player alone on Level_001, steered through the race screen's drag area: nothing held,
// then a finger on the right, then on the left, then released.
TEST(RaceSteeringTest, AHeldFingerSpeedsThePlayerUpAndSteersItToItsSideAndReleasingSlowsItDown) {
    Testing::RaceHarness race({"Level_001", 0, kSeed, true});
    race.StartRace();
    const auto user = race.User;
    const auto speed = [&] { return user->SpeedReference()->LinearSpeed().Current(); };
    const auto strafe = [&] { return user->PhysicsController()->Strafe(); };
    // Keeps the finger in one place for a number of fixed steps, setting it anew before each one.
    const auto hold = [&](float finger, int steps) {
        for (int i = 0; i < steps; ++i) {
            race.SetFinger(finger);
            race.StepFixed();
        }
    };
    const float base = user->SpeedReference()->BaseSpeed();
    // The checks below ask for more than 5 above the base speed, which the plane can only reach if
    // its top speed leaves that much room.
    ASSERT_GT(user->SpeedReference()->MaxSpeed(), base + 5.0f);

    // The race state's player starts from rest and gathers speed up to its base speed.
    hold(-1.0f, 300);
    EXPECT_NEAR(speed(), base, 0.5f) << "no finger: the base speed";
    // The later positions are compared with this one, so the test does not depend on where across
    // the track the plane starts.
    const float unsteered = strafe();

    hold(0.85f, 150);
    EXPECT_GT(speed(), base + 5.0f) << "a held finger accelerates";
    const float right = strafe();
    EXPECT_GT(right, unsteered + 5.0f) << "a finger on the right moves the plane to the right";

    hold(0.15f, 200);
    EXPECT_GT(speed(), base + 5.0f);
    const float left = strafe();
    EXPECT_LT(left, right - 10.0f) << "a finger on the left moves it back to the left";
    // Once the right-hand check has passed, this is the tighter of the two bounds: from 0
    // unsteered and 8 on the right, the line above asks for less than -2 and this one for less
    // than -5.
    EXPECT_LT(left, unsteered - 5.0f) << "past where it flew unsteered";

    const float held = speed();
    hold(-1.0f, 200);
    EXPECT_LT(speed(), held - 5.0f) << "released, the plane slows down";
    EXPECT_NEAR(strafe(), left, 1.0f) << "released, it keeps its place across the track";
}

// Runs without the indestructible flag, so the player can crash. The loop keeps stepping through
// the death pause, from the step where the user's plane disappears until UserDeaths counts the
// death, and then compares the planes in the race with the checkpoint snapshot.
TEST(RaceCrashTest, ThePlayersCrashRebuildsThePlanesOfTheCheckpointAfterTheDeathPause) {
    Testing::RaceHarness race({"Level_001", kBots, kSeed});
    race.StartRace();
    const auto user = race.User;
    std::vector<int> snapshotIds;
    float diedAt = -1.0f;
    int step = 0;
    for (; step < kLongestRaceSteps && race.UserDeaths == 0; ++step) {
        race.SetFinger(0.5f + 0.3f * std::sin(static_cast<float>(step) * 0.01f));
        race.StepFixed();
        // Taken once, on the first step without a user plane; the negative diedAt marks that this
        // has not happened yet. The ids are copied now so that the comparison does not depend on
        // what is saved during or after the rebuild.
        if (diedAt < 0.0f && race.Airplanes->UserPlayer() == nullptr) {
            diedAt = Engine::Time::time();
            for (const auto& item : race.CheckPoints->CurrentSaveData().SaveDataItemsCollection) {
                snapshotIds.push_back(item.LogicSaveData.PlayerId.Id);
            }
        }
    }
    ASSERT_EQ(race.UserDeaths, 1) << "the player never crashed with this seed";
    ASSERT_FALSE(race.Crashed.empty());
    EXPECT_NE(std::find(race.Crashed.begin(), race.Crashed.end(), user), race.Crashed.end());
    EXPECT_GE(Engine::Time::time() - diedAt, 1.0f) << "the planes came back before the death pause ended";
    std::vector<int> rebuiltIds;
    for (const auto& plane : race.Airplanes->GetAirplanesInner()) {
        rebuiltIds.push_back(plane->PlayerId().Id);
    }
    EXPECT_EQ(rebuiltIds, snapshotIds) << "every plane of the snapshot, with its id, in order";
    ASSERT_NE(race.User, nullptr);
    // The pointer kept from before the crash is compared with the new one: the object must differ
    // while the player id stays the same.
    EXPECT_NE(race.User, user) << "a new user plane";
    EXPECT_EQ(race.User->PlayerId(), user->PlayerId());
    EXPECT_EQ(race.Airplanes->UserPlayer(), race.User);
}

TEST(RaceCheckPointTest, TheUsersCheckpointDataIsSavedAsItPassesEachCheckpoint) {
    Testing::RaceHarness race({"Level_001", kBots, 5, true});
    race.StartRace();
    // Looks up the user's entry in the current snapshot and returns nothing if the user is not in
    // it.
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
    for (int step = 0; step < kLongestRaceSteps && !finished; ++step) {
        race.SetFinger(0.5f);
        race.StepFixed();
        if (finished) {
            break;  // the plane has left the race
        }
        const auto item = userItem();
        ASSERT_TRUE(item.has_value());
        // A changed saved position is the sign of a new save. The plane's distance is stored as a
        // fraction of the track, so 250 on a track of 1000 is kept as 0.25. The save made at the
        // start is not counted, because last was filled from it.
        if (item->MovementPosition != last) {
            last = item->MovementPosition;
            savedAt.push_back(race.User->PhysicsController()->TraveledDistance() / length);
        }
    }
    ASSERT_TRUE(finished);
    const auto& checkPoints = race.Track->CheckPoints();
    // Equal counts mean that no checkpoint was skipped or saved twice, and they make the shared
    // index below valid.
    ASSERT_EQ(savedAt.size(), checkPoints.size());
    for (std::size_t i = 0; i < savedAt.size(); ++i) {
        EXPECT_GE(savedAt[i], checkPoints[i].PositionNormalized) << "checkpoint " << i;
        // The save must come within 1% of the track after the checkpoint: one at 0.25 accepts from
        // 0.25 up to just under 0.26.
        EXPECT_LT(savedAt[i], checkPoints[i].PositionNormalized + 0.01f) << "checkpoint " << i;
    }
}

}  // namespace
