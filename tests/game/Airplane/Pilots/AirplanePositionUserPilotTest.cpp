/*
 * Checks the pilot that turns a player's chosen place across the track into a yaw command. The
 * pilot reads its target from the input and the plane's strafe from physics, scales the strafe by
 * the track width to the same 0 to 1 range, and eases the difference. Without input or after
 * disposal the yaw is 0.
 */
#include "game/Scripts/Airplane/Pilots/AirplanePositionUserPilot.h"

#include <gtest/gtest.h>

#include "tests/game/Airplane/AirplaneTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using AirplaneTestRig::Rig;

class FakePositionInput final : public IAirplanePositionUserInput {
public:
    float Position = 0.5f;
    float Acceleration = 1.0f;
    bool Input = true;

    float GetPosition() override { return Position; }
    float GetAcceleration() override { return Acceleration; }
    bool HasInput() const override { return Input; }
    void ResetInput() override { Input = false; }
};

class AirplanePositionUserPilotTest : public ::testing::Test {
protected:
    void SetUp() override {
        _rig.Track->Width = 40.0f;
        // Creating the logic is what connects the pilot to a plane and a track; before that it has
        // no strafe to steer from.
        _plane = _rig.Airplanes->CreateLogic(PlayerUniqueId(1), AirplaneTestRig::kPlane, _pilot, nullptr);
    }

    Rig _rig;
    std::shared_ptr<FakePositionInput> _input = std::make_shared<FakePositionInput>();
    std::shared_ptr<AirplanePositionUserPilot> _pilot = std::make_shared<AirplanePositionUserPilot>(_input);
    std::shared_ptr<IAirplaneLogic> _plane;
};

TEST_F(AirplanePositionUserPilotTest, SteersTowardTheChosenPlaceWithEaseOutCubic) {
    struct Case {
        float target;
        float strafe;
        float yaw;
    };
    // Track width 40: strafe -20 is the left edge (0), 0 the centre (0.5), 20 the right edge (1).
    const Case cases[] = {
        {0.5f, 0.0f, 0.0f},    {1.0f, -20.0f, 1.0f}, {0.0f, 20.0f, -1.0f},   {0.6f, 0.0f, 0.271f},
        {0.0f, 0.0f, -0.875f}, {1.0f, -30.0f, 1.0f}, {0.5f, 40.0f, -0.875f},
    };
    for (const auto& c : cases) {
        _input->Position = c.target;
        _rig.PhysicsOf(_plane).Side = c.strafe;
        EXPECT_NEAR(_pilot->GetYaw(), c.yaw, 1e-3f) << "target " << c.target << " strafe " << c.strafe;
    }
}

TEST_F(AirplanePositionUserPilotTest, WithoutInputItNeitherSteersNorAccelerates) {
    _input->Position = 1.0f;
    EXPECT_FLOAT_EQ(_pilot->GetAcceleration(), 1.0f);
    // The position stays at 1 and the acceleration at 1, so the zeros below come from HasInput
    // alone.
    _input->Input = false;
    EXPECT_FLOAT_EQ(_pilot->GetYaw(), 0.0f);
    EXPECT_FLOAT_EQ(_pilot->GetAcceleration(), 0.0f);
}

TEST_F(AirplanePositionUserPilotTest, ATrackOfWidthZeroCountsThePlaneAtTheLeftEdge) {
    _rig.Track->Width = 0.0f;
    _input->Position = 0.5f;
    // Dividing by the width is impossible here, so the plane's place is taken as 0: the difference
    // is 0.5 and the yaw 0.875.
    EXPECT_NEAR(_pilot->GetYaw(), 0.875f, 1e-3f);
}

TEST_F(AirplanePositionUserPilotTest, DisposeDropsThePlaneAndRaisesOnDisposedOnce) {
    int disposed = 0;
    auto subscription = _pilot->OnDisposed().Add([&] { ++disposed; });
    PilotSaveData saved;
    _pilot->SaveData(saved);
    // A user pilot is saved by its flag, with no bot configuration to restore from.
    EXPECT_TRUE(saved.IsUser);
    EXPECT_EQ(saved.BotConfig, nullptr);

    _pilot->Dispose();
    _pilot->Dispose();
    // The second Dispose must not raise the event again, or listeners would clean up twice.
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(_pilot->HasDisposed());
    EXPECT_EQ(_pilot->CurrentAirplane(), nullptr);
    EXPECT_EQ(_pilot->TrackService(), nullptr);
    EXPECT_EQ(_pilot->AirplaneService(), _rig.Airplanes) << "the airplane service stays";
    EXPECT_FLOAT_EQ(_pilot->GetYaw(), 0.0f) << "a disposed pilot has no plane to steer";
}

}  // namespace
