/*
 * Drives the interpolation service by hand and checks the pose it shows between fixed steps. A
 * fake game loop keeps the actions the service subscribes, and the fixture calls them directly
 * with chosen time steps. Each test follows the order of a real frame: the engine step opens the
 * frame, then come any fixed steps, then the update. That order matters, because a frame that had
 * a fixed step is treated differently from one that had none.
 */
#include "game/Scripts/Interpolation/InterpolationService.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Scripts/TransformReference/TransformReference.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace KalvoraGames::Zelvane;
using Engine::Quaternion;
using Engine::Vector3;

// Records the two subscriptions so a test can run the fixed step and the frame by hand
// inside engine frames.
class RecordingGameLoop final : public IGameLoopService {
public:
    Handler AddUpdate(EOrderName slot, Action action) override {
        return Keep(slot, std::move(action), update);
    }
    Handler AddFixedUpdate(EOrderName slot, Action action) override {
        return Keep(slot, std::move(action), fixed);
    }
    // Late updates are not recorded, so a subscriber gets a null handler and its action does not
    // run.
    Handler AddLateUpdate(EOrderName, Action) override { return nullptr; }
    bool RemoveUpdate(const Handler& handler) override { return Drop(handler, update); }
    bool RemoveFixedUpdate(const Handler& handler) override { return Drop(handler, fixed); }
    bool RemoveLateUpdate(const Handler&) override { return false; }
    void Initialize(const std::vector<OrderArgs>&) override {}
    void Dispose() override {}

    struct Entry {
        Handler handler;
        Action action;
        EOrderName slot = EOrderName::NotExisting;
    };
    std::vector<Entry> update;
    std::vector<Entry> fixed;

private:
    // Each subscription gets a freshly allocated handler, so its pointer alone identifies the
    // entry when it is removed.
    static Handler Keep(EOrderName slot, Action action, std::vector<Entry>& list) {
        auto handler = std::make_shared<IGameLoopHandler>();
        list.push_back({handler, std::move(action), slot});
        return handler;
    }
    static bool Drop(const Handler& handler, std::vector<Entry>& list) {
        // Returns true only if an entry was erased, so removing the same handler twice gives false
        // the second time.
        return std::erase_if(list, [&](const Entry& e) { return e.handler == handler; }) > 0;
    }
};

// The members are built in the order they are declared: the service needs the loop, and the
// controller needs both the service and the source. Moving them around would hand over objects
// that are not built yet.
class InterpolationServiceTest : public ::testing::Test {
protected:
    // at() throws if the service has not subscribed or has already let go, where plain indexing
    // would be undefined.
    void Fixed(float dt = 0.02f) { _loop->fixed.at(0).action(dt); }
    void Frame(float dt) { _loop->update.at(0).action(dt); }
    Vector3 Drawn() const { return _controller->InterpolatedTransformReference()->Position(); }
    void MoveTo(float z) { _source->SetPosition(Vector3(0.0f, 0.0f, z)); }

    Testing::TestEngine _engine;
    std::shared_ptr<RecordingGameLoop> _loop = std::make_shared<RecordingGameLoop>();
    InterpolationService _service{_loop};
    std::shared_ptr<TransformReference> _source =
        std::make_shared<TransformReference>(Vector3::zero(), Quaternion::identity(), Vector3::one());
    std::shared_ptr<IInterpolationController> _controller = _service.CreateInterpolation(_source);
};

TEST_F(InterpolationServiceTest, SubscribesBothLoopsUnderItsSlot) {
    ASSERT_EQ(_loop->fixed.size(), 1u);
    ASSERT_EQ(_loop->update.size(), 1u);
    EXPECT_EQ(_loop->fixed[0].slot, IGameLoopService::EOrderName::InterpolationService);
    EXPECT_EQ(_loop->update[0].slot, IGameLoopService::EOrderName::InterpolationService);
}

// The source moves from 0 to 10 in one step of 0.02 s. The frame with that step counts no time and
// shows 0; 0.01 s later the factor is 0.01 / 0.02 = 0.5 and z is 5; another 0.02 s makes it 1.5,
// where z stops at 10.
TEST_F(InterpolationServiceTest, BlendsTheLastTwoSnapshotsByFrameTimeSinceTheFixedStep) {
    _engine.Step();
    MoveTo(10.0f);
    Fixed();
    Frame(0.016f);
    EXPECT_FLOAT_EQ(_service.GetInterpolationFactor(), 0.0f)
        << "a frame with a fixed step shows the step before";
    EXPECT_FLOAT_EQ(Drawn().z, 0.0f);

    _engine.Step();
    Frame(0.01f);
    EXPECT_FLOAT_EQ(_service.GetInterpolationFactor(), 0.5f);
    EXPECT_FLOAT_EQ(Drawn().z, 5.0f);

    _engine.Step();
    Frame(0.02f);
    EXPECT_FLOAT_EQ(_service.GetInterpolationFactor(), 1.5f) << "the factor is reported unclamped";
    EXPECT_FLOAT_EQ(Drawn().z, 10.0f) << "but the pose is not extrapolated";
}

TEST_F(InterpolationServiceTest, TwoFixedStepsInOneFrameBlendFromTheFirstStepsPose) {
    _engine.Step();
    MoveTo(4.0f);
    Fixed();
    MoveTo(6.0f);
    // The snapshots are now 4 and 6, and the length of this last step is the one that counts:
    // 0.005 / 0.01 = 0.5, which gives 5.
    Fixed(0.01f);
    Frame(0.016f);
    EXPECT_FLOAT_EQ(Drawn().z, 4.0f);
    _engine.Step();
    Frame(0.005f);
    EXPECT_FLOAT_EQ(Drawn().z, 5.0f) << "half of a 0.01 s step";
}

TEST_F(InterpolationServiceTest, BlendsRotationAndScaleToo) {
    _engine.Step();
    _source->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    _source->SetScale(Vector3(3.0f, 3.0f, 3.0f));
    Fixed();
    _engine.Step();
    // Halfway through the step, the turn from 0 to 90 degrees is at 45 and the scale from 1 to 3
    // is at 2.
    Frame(0.01f);
    const auto drawn = _controller->InterpolatedTransformReference();
    EXPECT_NEAR(Quaternion::Angle(drawn->Rotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(drawn->Scale().x, 2.0f);
}

TEST_F(InterpolationServiceTest, ATeleportShowsTheGivenPoseAndBlendsNoMore) {
    _engine.Step();
    MoveTo(10.0f);
    Fixed();
    // The source is moved before Set, which shows the given pose at once and takes the source's
    // pose for both snapshots. Blending 100 with 100 gives 100 at any factor; snapshots left at 0
    // and 10 would give 5 here.
    MoveTo(100.0f);
    _controller->Set(Vector3(1.0f, 2.0f, 3.0f), std::nullopt, std::nullopt);
    EXPECT_FLOAT_EQ(Drawn().x, 1.0f);
    EXPECT_FLOAT_EQ(Drawn().z, 3.0f);
    _engine.Step();
    Frame(0.01f);
    EXPECT_FLOAT_EQ(Drawn().z, 100.0f) << "both snapshots are the new source pose";
}

TEST_F(InterpolationServiceTest, DisposedControllersStopAndTheServiceDisposesTheRest) {
    // Shares the source with the disposed controller, so it proves that the source did move and
    // that only the disposed one stood still.
    auto other = _service.CreateInterpolation(_source);
    _controller->Dispose();
    _engine.Step();
    MoveTo(10.0f);
    Fixed();
    _engine.Step();
    Frame(0.02f);
    EXPECT_FLOAT_EQ(Drawn().z, 0.0f) << "a disposed controller that is still registered does nothing";
    EXPECT_FLOAT_EQ(other->InterpolatedTransformReference()->Position().z, 10.0f);

    _service.RemoveInterpolation(other);
    // A controller that was still driven would show 20 after this step and frame.
    MoveTo(20.0f);
    Fixed();
    _engine.Step();
    Frame(0.02f);
    EXPECT_FLOAT_EQ(other->InterpolatedTransformReference()->Position().z, 10.0f)
        << "removed: no longer driven";

    auto third = std::dynamic_pointer_cast<InterpolationController>(_service.CreateInterpolation(_source));
    _service.Dispose();
    EXPECT_EQ(third->State(), InterpolationController::EState::Disposed);
    EXPECT_TRUE(_loop->fixed.empty());
    EXPECT_TRUE(_loop->update.empty());
    // A second Dispose must do no harm, although the subscriptions are already gone.
    _service.Dispose();
}

}  // namespace
