/*
 * The camera's whole pose comes from one number, the share of the way from base to maximum speed
 * that the plane's interpolated speed has covered, called ns here. The tests set the speeds and
 * the interpolation factor by hand, let the controller place a real virtual camera, and compare
 * position, direction, field of view and action lines with values worked out from the config.
 * Later tests add one effect at a time: roll in marked zones, the blend to a new target, and the
 * two shakes. The camera and the shader global are shared by all controllers of a test, so the
 * last one to write decides what is read.
 */
#include "game/Scripts/Game/GameplayCamera/GameplayVirtualCameraController.h"

#include <gtest/gtest.h>

#include "engine/Core/WallClock.h"
#include "engine/Rendering/Shader.h"
#include "tests/game/Airplane/View/ViewsTestRig.h"
#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Zelvane::GameplayCameraConfig;
using KalvoraGames::Zelvane::GameplayVirtualCameraController;
using ViewsTestRig::FakeLogic;

constexpr float kEpsilon = 1e-3f;

class FixedInterpolation final : public KalvoraGames::Zelvane::IInterpolationService {
public:
    // Where between the previous and the next speed the frame lies: 0 is the previous one, 1 the
    // next.
    float factor = 1.0f;
    std::shared_ptr<KalvoraGames::Zelvane::IInterpolationController> CreateInterpolation(
        std::shared_ptr<const KalvoraGames::Zelvane::ITransformReference>) override {
        return nullptr;
    }
    void RemoveInterpolation(
        const std::shared_ptr<KalvoraGames::Zelvane::IInterpolationController>&) override {}
    float GetInterpolationFactor() const override { return factor; }
    void Dispose() override {}
};

// Base and maximum differ in every blended value, so a value that is not blended shows. Jump fix
// and both shakes are off, which makes the pose exact; tests switch on the one they need.
GameplayCameraConfig Config() {
    GameplayCameraConfig config;
    config.FieldOfViewBase = 60.0f;
    config.FieldOfViewMax = 80.0f;
    config.PlayerCameraBaseOffset = {0.0f, 5.0f, -10.0f};
    config.PlayerCameraMaxOffset = {0.0f, 9.0f, -30.0f};
    config.AheadOnSplineBasePositionLook = 20.0f;
    config.AheadOnSplineMaxPositionLook = 60.0f;
    config.AdditionalCameraBaseHeight = 1.0f;
    config.AdditionalCameraMaxHeight = 3.0f;
    config.NeedJumpFix = false;
    config.Shake.IsEnabled = false;
    config.Hit.IsEnabled = false;
    return config;
}

class GameplayVirtualCameraControllerTest : public ::testing::Test {
protected:
    GameplayVirtualCameraControllerTest() {
        // A straight track along +z, 1000 units long, its up tilted 30 degrees to the right.
        const Engine::Vector3 tilted = Engine::Quaternion::Euler(0.0f, 0.0f, -30.0f) * Engine::Vector3::up();
        spline->SetPoints({{{0.0f, 0.0f, 0.0f}, 1.0f, tilted}, {{0.0f, 0.0f, 1000.0f}, 1.0f, tilted}});
        track->spline = spline;
        track->length = 1000.0;
        SetPlane(*plane, {2.0f, 0.0f, 100.0f}, 20.0f, 20.0f);
    }

    // Reset sets the starting speed and SetNext the one to blend towards, so the order matters.
    // With base 10 and maximum 30, a blended speed of 20 gives ns 0.5.
    static void SetPlane(FakeLogic& logic, const Engine::Vector3& position, float previousSpeed,
                         float speed) {
        logic.interpolated->SetPosition(position);
        logic.speed->SetBaseSpeed(10.0f);
        logic.speed->SetMaxSpeed(30.0f);
        logic.speed->LinearSpeed().Reset(previousSpeed);
        logic.speed->LinearSpeed().SetNext(speed);
        logic.speed->WorldSpeedDirection().Reset(Engine::Vector3::forward());
    }

    std::unique_ptr<GameplayVirtualCameraController> Make(const GameplayCameraConfig& config) {
        return std::make_unique<GameplayVirtualCameraController>(config, track, interpolation, camera);
    }
    Engine::Transform& CameraTransform() { return camera->transform(); }
    static float ActionLines() { return Engine::Shader::GetGlobalFloat("_ActionLinesAmount"); }

    Testing::TestEngine engine;
    // Reads now at each call, so a test moves time by changing that member.
    Engine::WallClock::ScopedSource clock{[this] { return now; }};
    std::int64_t now = 1'000'000;
    Engine::Spline* spline = Engine::SceneObject::Create("Spline")->AddComponent<Engine::Spline>();
    Engine::VirtualCamera* camera =
        Engine::SceneObject::Create("Game Camera")->AddComponent<Engine::VirtualCamera>();
    std::shared_ptr<ViewsTestRig::FakeTrack> track = std::make_shared<ViewsTestRig::FakeTrack>();
    std::shared_ptr<FixedInterpolation> interpolation = std::make_shared<FixedInterpolation>();
    std::shared_ptr<FakeLogic> plane = FakeLogic::Make("player", true);
};

TEST_F(GameplayVirtualCameraControllerTest, OffsetsLookAheadFieldOfViewAndActionLinesFollowTheBlendedSpeed) {
    struct Case {
        const char* name;
        float previousSpeed, speed, factor, baseSpeed;
        float ns;
    };
    // ns is (blended speed - base) / (max - base), held to 0 to 1. Half way: 10 to 30 at factor
    // 0.5 is 20, and (20 - 10) / 20 is 0.5. Above max: (40 - 10) / 20 is 1.5, held at 1. With base
    // equal to max the span is zero and the expected result is 0, not a division by zero.
    const Case cases[] = {
        {"at base speed", 10, 10, 1, 10, 0},         {"half way", 10, 30, 0.5f, 10, 0.5f},
        {"factor above 1 clamps", 10, 30, 2, 10, 1}, {"above max speed", 40, 40, 1, 10, 1},
        {"base equal to max", 30, 30, 1, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPlane(*plane, {2.0f, 0.0f, 100.0f}, c.previousSpeed, c.speed);
        // Must follow SetPlane, which puts the base speed back to 10.
        plane->speed->SetBaseSpeed(c.baseSpeed);
        interpolation->factor = c.factor;
        auto controller = Make(Config());
        controller->SetCameraTarget(plane);

        const auto config = Config();
        const Engine::Vector3 offset = config.PlayerCameraBaseOffset +
                                       (config.PlayerCameraMaxOffset - config.PlayerCameraBaseOffset) * c.ns;
        // At ns 0.5 the offset is (0, 7, -20) and the height 2, so the camera stands at (2, 9,
        // 80). The height raises the camera but does not enter the view direction, which is (0,
        // -7, 60) before it is normalized.
        const float height = 1.0f + 2.0f * c.ns;
        const float ahead = 20.0f + 40.0f * c.ns;
        EXPECT_LT(Engine::Vector3::Distance(
                      CameraTransform().position(),
                      Engine::Vector3{2.0f, 0.0f, 100.0f} + offset + Engine::Vector3{0, height, 0}),
                  kEpsilon);
        // Towards the look-ahead point, shifted by the plane's 2 units off the centre line.
        const Engine::Vector3 look = Engine::Vector3{0.0f, -offset.y, ahead - offset.z}.normalized();
        EXPECT_GT(Engine::Vector3::Dot(CameraTransform().forward(), look), 1.0f - 1e-5f);
        EXPECT_NEAR(camera->fieldOfView(), 60.0f + 20.0f * c.ns, kEpsilon);
        EXPECT_NEAR(ActionLines(), c.ns, kEpsilon);
    }
}

TEST_F(GameplayVirtualCameraControllerTest, LookingAheadPastTheEndOfTheTrackHoldsAtItsEnd) {
    // At base speed the look-ahead is 20, so the target would lie at 1010 on a track of 1000. It
    // is held at 1000, seen from the plane plus its base offset, (0, 5, 980).
    SetPlane(*plane, {0.0f, 0.0f, 990.0f}, 10.0f, 10.0f);
    auto controller = Make(Config());
    controller->SetCameraTarget(plane);
    const Engine::Vector3 look =
        (Engine::Vector3{0.0f, 0.0f, 1000.0f} - Engine::Vector3{0.0f, 5.0f, 980.0f}).normalized();
    EXPECT_GT(Engine::Vector3::Dot(CameraTransform().forward(), look), 1.0f - 1e-5f);
}

TEST_F(GameplayVirtualCameraControllerTest, TheCameraRollsWithTheTrackOnlyInsideCameraNormalZones) {
    const Engine::Vector3 tilted = Engine::Quaternion::Euler(0.0f, 0.0f, -30.0f) * Engine::Vector3::up();
    for (bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "inside" : "outside");
        track->cameraNormalParts = inside ? std::vector<std::pair<double, double>>{{0.0, 1.0}}
                                          : std::vector<std::pair<double, double>>{};
        auto controller = Make(Config());
        controller->SetCameraTarget(plane);
        // Ten seconds in small steps, enough for the smoothed rotation to settle.
        for (int i = 0; i < 200; ++i) {
            controller->HandleOnLateUpdate(0.05f);
        }
        const Engine::Vector3 expectedUp = inside ? tilted : Engine::Vector3::up();
        // The camera also pitches down, so its up cannot equal the track's. Its sideways axis is
        // free of pitch: when that axis is at right angles to the expected up, there is no roll
        // left.
        const Engine::Vector3 sideways =
            Engine::Vector3::Cross(CameraTransform().forward(), CameraTransform().up());
        EXPECT_NEAR(Engine::Vector3::Dot(sideways, expectedUp), 0.0f, 1e-3f);
        // The check above would also pass for a camera hanging upside down. This one rules that
        // out, and tells the two cases apart, as cos 30 is about 0.87.
        EXPECT_GT(Engine::Vector3::Dot(CameraTransform().up(), expectedUp), 0.9f);
    }
}

TEST_F(GameplayVirtualCameraControllerTest, ANewTargetKeepsTheSmoothedRotationAndBlendsToItsOwn) {
    auto config = Config();
    // Keeps the old rotation when the target changes; the position is not held back.
    config.NeedJumpFix = true;
    auto controller = Make(config);
    SetPlane(*plane, {2.0f, 0.0f, 100.0f}, 30.0f, 30.0f);
    controller->SetCameraTarget(plane);
    const Engine::Quaternion first = CameraTransform().rotation();

    auto other = FakeLogic::Make("bot");
    // The second plane flies at base speed and the first at maximum, so their view directions
    // differ: about 9.5 degrees down against 5.7.
    SetPlane(*other, {-8.0f, 0.0f, 300.0f}, 10.0f, 10.0f);
    controller->SetCameraTarget(other);
    EXPECT_LT(Engine::Quaternion::Angle(CameraTransform().rotation(), first), 1e-3f);

    controller->HandleOnLateUpdate(0.1f);  // half way at 5 per second
    const Engine::Quaternion half = CameraTransform().rotation();
    // One second at 5 per second is more than a full blend, so the camera ends on the new target's
    // own rotation.
    controller->HandleOnLateUpdate(1.0f);
    const Engine::Quaternion target = CameraTransform().rotation();
    // With nearly equal rotations the half-way check below would pass without proving anything.
    ASSERT_GT(Engine::Quaternion::Angle(first, target), 1.0f);
    EXPECT_NEAR(Engine::Quaternion::Angle(first, half), Engine::Quaternion::Angle(first, target) / 2.0f,
                0.05f);
}

TEST_F(GameplayVirtualCameraControllerTest, SpeedShakeScalesWithSpeedAndHitShakeFadesOverASecond) {
    // The unshaken rotation for the plane as it stands.
    auto still = [this] {
        // Writes to the same camera as the controller under test, so it has to run before that
        // controller's update; the rotation it returns is the reference.
        auto calm = Make(Config());
        calm->SetCameraTarget(plane);
        return CameraTransform().rotation();
    };
    auto config = Config();
    config.Shake.IsEnabled = true;
    auto shaken = Make(config);
    // Moves the clock on after the controller was built, so the shake is sampled away from its
    // starting moment.
    now += 1234;

    SetPlane(*plane, {2.0f, 0.0f, 100.0f}, 30.0f, 30.0f);
    const Engine::Quaternion fast = still();
    shaken->SetCameraTarget(plane);
    const float speedShake = Engine::Quaternion::Angle(CameraTransform().rotation(), fast);
    EXPECT_GT(speedShake, 0.01f);
    EXPECT_LT(speedShake, 3.0f);  // |(2, 2, 1)| degrees at most

    SetPlane(*plane, {2.0f, 0.0f, 100.0f}, 10.0f, 10.0f);
    const Engine::Quaternion slow = still();
    // A step of 0 recomputes the pose for the new speed without advancing time.
    shaken->HandleOnLateUpdate(0.0f);
    EXPECT_LT(Engine::Quaternion::Angle(CameraTransform().rotation(), slow), 1e-3f);  // none at base speed

    // Starts again from a calm config, so the speed shake is off and the hit shake alone can move
    // the camera away from slow.
    config = Config();
    config.Hit.IsEnabled = true;
    auto hit = Make(config);
    hit->SetCameraTarget(plane);
    EXPECT_LT(Engine::Quaternion::Angle(CameraTransform().rotation(), slow), 1e-3f);  // at rest before a hit
    hit->HitShake();
    // The shake must still be visible after this full second: the weight is applied first and
    // lowered afterwards, so the next update is the one that shows 0.
    hit->HandleOnLateUpdate(1.0f);
    EXPECT_GT(Engine::Quaternion::Angle(CameraTransform().rotation(), slow), 0.01f);
    hit->HandleOnLateUpdate(0.0f);  // a second after the hit its weight is 0
    EXPECT_LT(Engine::Quaternion::Angle(CameraTransform().rotation(), slow), 1e-3f);
}

TEST_F(GameplayVirtualCameraControllerTest, ADisabledCameraKeepsItsValuesUntilDisposeResetsThem) {
    SetPlane(*plane, {2.0f, 0.0f, 100.0f}, 30.0f, 30.0f);
    auto controller = Make(Config());
    controller->SetCameraTarget(plane);
    const Engine::Vector3 placed = CameraTransform().position();

    controller->SetEnabled(false);
    // Changes both place and speed, so an update that got past the disabled state would alter the
    // position, the field of view and the action lines.
    SetPlane(*plane, {2.0f, 0.0f, 500.0f}, 10.0f, 10.0f);
    controller->HandleOnLateUpdate(0.1f);
    EXPECT_EQ(CameraTransform().position(), placed);
    // The plane was at maximum speed when last followed, hence 80 and full action lines.
    EXPECT_NEAR(camera->fieldOfView(), 80.0f, kEpsilon);
    EXPECT_NEAR(ActionLines(), 1.0f, kEpsilon);

    controller->Dispose();
    EXPECT_EQ(controller->State(), GameplayVirtualCameraController::EState::Disposed);
    EXPECT_EQ(controller->CameraTarget(), nullptr);
    // Back to the base field of view, with the action lines cleared, as the shader global would
    // otherwise outlast the controller.
    EXPECT_NEAR(camera->fieldOfView(), 60.0f, kEpsilon);
    EXPECT_EQ(ActionLines(), 0.0f);
    // Disposing again in the Disposed state must do no harm.
    controller->Dispose();
}

}  // namespace
