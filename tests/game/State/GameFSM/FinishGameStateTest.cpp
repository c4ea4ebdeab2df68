/*
 * Checks what the finish state does on entering, a camera switch followed by a timed wait, and on
 * leaving, the disposal of the planes. Both tests drive the state through a complete game flow,
 * whose race supplies the level's cameras, the planes and the frame loop.
 */
#include "game/Scripts/State/GameFSM/FinishGameState.h"

#include <gtest/gtest.h>

#include "engine/Loop/Time.h"
#include "engine/Rendering/VirtualCamera.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraKeyValueRepository.h"
#include "game/Scripts/State/GameFSM/GameplayGameState.h"
#include "tests/support/GameFlowScope.h"

namespace KalvoraGames::Zelvane {
namespace {

class FinishGameStateTest : public ::testing::Test {
protected:
    // The time scale is global, so a test that stops time would otherwise freeze the ones after
    // it.
    ~FinishGameStateTest() override { Engine::Time::SetTimeScale(1.0f); }

    Engine::VirtualCamera* Camera(EVirtualCameraKey key) {
        return flow.Race->LevelScope->Resolve<IVirtualCameraKeyValueRepository>()
            ->GetCamerasMap()
            .at(key)
            .Get();
    }

    Testing::GameFlowScope flow;
};

TEST_F(FinishGameStateTest, EnteringShowsThePostGameCameraForOneSecondOfRealTimeEvenWithTimeStopped) {
    Engine::Time::SetTimeScale(0.0f);
    // Measured on the real-time clock, since scaled time stands still at a scale of 0 and a wait
    // on it would not end.
    const double start = Engine::Time::realtimeSinceStartup();
    auto enter = flow.FinishState->OnEnterAsync();
    // The camera switch is visible before a frame has run, so it precedes the wait.
    EXPECT_TRUE(Camera(EVirtualCameraKey::PostGame)->enabled());
    EXPECT_FALSE(Camera(EVirtualCameraKey::Lobby)->enabled());

    flow.Race->RunUntil([&] { return enter.IsCompleted(); });
    ASSERT_TRUE(enter.IsCompleted());
    enter.GetResult();
    const double waited = Engine::Time::realtimeSinceStartup() - start;
    EXPECT_GE(waited, 1.0);
    // The upper bound leaves 0.1 s for frame granularity.
    EXPECT_LT(waited, 1.1);
}

TEST_F(FinishGameStateTest, ExitingDisposesEveryPlane) {
    // The planes are built by entering the race; without this the list would be empty from the
    // start and prove nothing.
    flow.Race->Await(flow.Race->State->OnEnterAsync(), "the race's enter");
    ASSERT_FALSE(flow.Race->Airplanes->GetAirplanesInner().empty());
    auto exit = flow.FinishState->OnExitAsync();
    EXPECT_TRUE(exit.IsCompleted());
    EXPECT_TRUE(flow.Race->Airplanes->GetAirplanesInner().empty());
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
