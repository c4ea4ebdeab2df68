/*
 * Drives a GameLoopService through a real relay and a test engine, and checks which handlers run,
 * in what order and with which time step. The fixture gives the service the level's order list.
 * Handlers then append labels to the shared _calls, engine steps make the relay run the three
 * loops, and the assertions read the labels back. Subscribing has to follow Initialize and precede
 * Dispose, and the last two tests pin down what happens outside that span.
 */
#include "game/Scripts/GameLoop/GameLoopService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Loop/Time.h"
#include "game/Scripts/Installers/Level/LevelInstaller.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace KalvoraGames::Zelvane;
using EOrderName = IGameLoopService::EOrderName;

class GameLoopServiceTest : public ::testing::Test {
protected:
    // Has to run before a test subscribes: without an order list AddUpdate returns null and logs
    // an error.
    void SetUp() override { _service->Initialize(LevelInstaller::BuildOrders()); }
    // The returned handler ignores its time step and captures this, so it may only run while the
    // fixture is alive.
    IGameLoopService::Action Record(const std::string& label) {
        return [this, label](float) { _calls.push_back(label); };
    }

    // Declared first so that the engine exists before the relay is created and is destroyed after
    // the relay and the service.
    Testing::TestEngine _engine;
    std::shared_ptr<SequentialUpdate> _relay = SequentialUpdate::Create();
    std::shared_ptr<GameLoopService> _service = std::make_shared<GameLoopService>(_relay);
    std::vector<std::string> _calls;
};

TEST_F(GameLoopServiceTest, TheLevelOrderRunsEachStepInItsSlotOrder) {
    // Subscribed in reverse of the run order on purpose.
    _service->AddFixedUpdate(EOrderName::AirplanePilotService, Record("F pilots"));
    _service->AddFixedUpdate(EOrderName::InterpolationService, Record("F interpolation"));
    _service->AddFixedUpdate(EOrderName::AirplanePhysicsService, Record("F physics"));
    _service->AddFixedUpdate(EOrderName::ClearRgisteredCollisions, Record("F clear"));
    _service->AddFixedUpdate(EOrderName::AirplaneRegisterCollisions, Record("F register"));
    _service->AddUpdate(EOrderName::AirplaneViewService, Record("U views"));
    _service->AddUpdate(EOrderName::MatchService, Record("U match"));
    _service->AddUpdate(EOrderName::InterpolationService, Record("U interpolation"));
    _service->AddUpdate(EOrderName::GameplayInputService, Record("U input"));
    _service->AddLateUpdate(EOrderName::GameplayState, Record("L state"));

    // One fixed step also brings at least one whole frame with it, so the update and late update
    // handlers are recorded by the same call.
    _engine.RunFixedSteps(1);
    std::vector<std::string> fixed;
    std::vector<std::string> frame;
    // Fixed and frame calls share one list, and how they interleave is not under test. Splitting
    // by the first letter keeps the relative order inside each group.
    for (const auto& call : _calls) {
        (call[0] == 'F' ? fixed : frame).push_back(call);
    }
    EXPECT_EQ(fixed, (std::vector<std::string>{"F register", "F clear", "F physics", "F interpolation",
                                               "F pilots"}));
    // More than one frame may have run, so only the first five calls are compared. The ASSERT also
    // stops the test before begin() + 5 could pass the end.
    ASSERT_GE(frame.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(frame.begin(), frame.begin() + 5),
              (std::vector<std::string>{"U input", "U interpolation", "U match", "U views", "L state"}));
}

TEST_F(GameLoopServiceTest, PassesTheRelaysTimeSteps) {
    float fixedStep = 0.0f;
    float frameStep = 0.0f;
    float lateStep = 0.0f;
    _service->AddFixedUpdate(EOrderName::AirplanePhysicsService, [&](float dt) { fixedStep = dt; });
    _service->AddUpdate(EOrderName::MatchService, [&](float dt) { frameStep = dt; });
    _service->AddLateUpdate(EOrderName::GameplayState, [&](float dt) { lateStep = dt; });
    _engine.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(fixedStep, Engine::Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(frameStep, Engine::Time::deltaTime());
    EXPECT_FLOAT_EQ(lateStep, Engine::Time::deltaTime());
}

TEST_F(GameLoopServiceTest, ASlotTakesOneSubscriberPerLoop) {
    // The handle is kept because removal needs the very handler that was added.
    const auto first = _service->AddFixedUpdate(EOrderName::AnimatedTransformService, Record("first"));
    ASSERT_NE(first, nullptr);
    // A full slot is refused with a null result and a log entry, not with an exception, so callers
    // have to check what they get back.
    EXPECT_EQ(_service->AddFixedUpdate(EOrderName::AnimatedTransformService, Record("second")), nullptr);
    EXPECT_TRUE(_engine.Console().Contains(
        Engine::LogType::Error,
        "Can't add more subscribers to order:AnimatedTransformService, game loop moment:FixedUpdate"));
    EXPECT_TRUE(_engine.Console().Contains("GameLoopService."))
        << "the refusal goes through the logging facade";

    // Occupancy is counted per loop: the slot is full in the fixed loop but still free in the
    // update and late update loops.
    EXPECT_NE(_service->AddUpdate(EOrderName::AnimatedTransformService, Record("update")), nullptr);
    EXPECT_NE(_service->AddLateUpdate(EOrderName::AnimatedTransformService, Record("late")), nullptr);

    EXPECT_FALSE(_service->RemoveUpdate(first)) << "a handler belongs to the loop it was added to";
    EXPECT_TRUE(_service->RemoveFixedUpdate(first));
    // The removal has freed the slot, so the same order name accepts a subscriber again.
    EXPECT_NE(_service->AddFixedUpdate(EOrderName::AnimatedTransformService, Record("third")), nullptr);
}

TEST_F(GameLoopServiceTest, AFailingHandlerIsLoggedByTheFrameAndTheLoopRunsOnNextFrame) {
    int fails = 0;
    _service->AddUpdate(EOrderName::GameplayInputService, [&](float) {
        // The post-increment makes only the first call throw; from the second frame on this
        // handler does nothing.
        if (fails++ == 0) {
            throw std::runtime_error("input failed");
        }
    });
    _service->AddUpdate(EOrderName::MatchService, [&](float) {
        // _calls is empty only on the first run that gets this far, so the extra handler is added
        // once, while the update loop is in the middle of a pass.
        if (_calls.empty()) {
            _service->AddUpdate(EOrderName::AirplaneViewService, Record("added"));
        }
        _calls.push_back("match");
    });
    _engine.Step();
    // The exception does not escape Step: it ends up in the console log and the test carries on.
    EXPECT_GE(_engine.Console().Count(Engine::LogType::Exception), 1u);
    // The input slot comes before the match slot, so the throw ended the pass before "match" could
    // be recorded.
    EXPECT_TRUE(_calls.empty());
    _engine.Step();
    _engine.Step();
    // Frame 2 records "match" and queues the new handler, and frame 3 runs "match" and then
    // "added". An addition made during a pass waits for the next one, even though its slot lies
    // further on.
    EXPECT_EQ(_calls, (std::vector<std::string>{"match", "match", "added"}));
    EXPECT_EQ(_service->Loop(EGameLoopMoment::Update)->State(), GameLoop::EState::Idle);
}

TEST_F(GameLoopServiceTest, DisposeStopsAllLoopsOnce) {
    _service->AddUpdate(EOrderName::MatchService, Record("match"));
    _service->AddFixedUpdate(EOrderName::AirplanePhysicsService, Record("physics"));
    _service->Dispose();
    // A second Dispose has to be harmless.
    _service->Dispose();
    // The engine keeps stepping after the disposal to show that the relay no longer reaches the
    // handlers.
    _engine.RunFixedSteps(2);
    EXPECT_TRUE(_calls.empty());
    // Once disposed, the service has no loop to hand out, so removing gives false and adding gives
    // null instead of failing.
    EXPECT_EQ(_service->Loop(EGameLoopMoment::Update), nullptr);
    EXPECT_FALSE(_service->RemoveUpdate(nullptr));
    EXPECT_EQ(_service->AddUpdate(EOrderName::MatchService, Record("late")), nullptr);
}

// Uses TEST and not the fixture, whose SetUp would already have initialized the service.
TEST(GameLoopServiceLifecycleTest, BeforeInitializeNothingIsAddedOrRemoved) {
    Testing::TestEngine engine;
    GameLoopService service(SequentialUpdate::Create());
    EXPECT_EQ(service.AddUpdate(EOrderName::MatchService, [](float) {}), nullptr);
    EXPECT_GE(engine.Console().Count(Engine::LogType::Error), 1u);
    // Passes a real handler, so that false can only come from the absent loop and not from a null
    // argument.
    EXPECT_FALSE(
        service.RemoveFixedUpdate(std::make_shared<GameLoopHandler>(EOrderName::MatchService, nullptr)));
}

}  // namespace
