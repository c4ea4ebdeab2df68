/*
 * Checks the Camera's projections between world, viewport and screen, its settings, and the static
 * lists of cameras. Expected points are worked out by hand from the size of the view at a given
 * depth, or compared with a second camera built from the same pose and settings. Screen z is the
 * distance along the camera's forward axis and keeps its world units. Pixel size comes from the
 * target texture if there is one and otherwise from the static Screen, which the fixture resets
 * around each test.
 */
#include "engine/Rendering/Camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/Exception.h"
#include "engine/Math/Quaternion.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Screen.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Camera;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

// Compares each axis within the tolerance, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Screen is static, so a resolution set by one test would change the aspect in the next unless it
// were reset on both sides.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Screen::Reset(); }
    void TearDown() override { Engine::Screen::Reset(); }

    // The default of 90 degrees makes hand calculation easy: tan(45) = 1, so half the view's
    // height equals the depth.
    Camera& MakeCamera(const Vector3& position = Vector3::zero(),
                       const Quaternion& rotation = Quaternion::identity(), float fieldOfView = 90.0f) {
        auto object = SceneObject::Create("Camera");
        object->transform().SetPositionAndRotation(position, rotation);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetFieldOfView(fieldOfView);
        return *camera;
    }

    Testing::TestEngine engine;
};

// A world point seen from a camera at the origin looking along +z, and the pixel position and
// depth it should give.
struct ScreenPointCase {
    const char* what;
    float fieldOfView;
    Vector3 world;
    Vector3 screen;
};

// Headless screen 1080 x 1920 (aspect 0.5625). At depth 10 a 90 degree view spans 10 units
// up and down from the centre and 5.625 to each side; a 60 degree one 5.7735 up and down.
TEST_F(CameraTest, WorldToScreenPointMatchesHandComputedPoints) {
    // For the corner, x = -5.625 is the whole half width, giving pixel 0, and y = 10 the whole
    // half height, giving 1920: y grows upwards. At depth 5 the half width shrinks to 2.8125,
    // which puts the fifth point on the right edge.
    const ScreenPointCase cases[] = {
        {"centre", 90.0f, {0.0f, 0.0f, 10.0f}, {540.0f, 960.0f, 10.0f}},
        {"half way to the right edge", 90.0f, {2.8125f, 0.0f, 10.0f}, {810.0f, 960.0f, 10.0f}},
        {"half way to the bottom edge", 90.0f, {0.0f, -5.0f, 10.0f}, {540.0f, 480.0f, 10.0f}},
        {"top-left corner", 90.0f, {-5.625f, 10.0f, 10.0f}, {0.0f, 1920.0f, 10.0f}},
        {"closer points spread wider", 90.0f, {2.8125f, 0.0f, 5.0f}, {1080.0f, 960.0f, 5.0f}},
        {"top edge of a narrower view", 60.0f, {0.0f, 5.7735f, 10.0f}, {540.0f, 1920.0f, 10.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& camera = MakeCamera(Vector3::zero(), Quaternion::identity(), c.fieldOfView);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 0.05f);
    }
}

TEST_F(CameraTest, ScreenPointFollowsTheCameraPose) {
    // Turned to look along +x: its right is -z.
    Camera& camera = MakeCamera({0.0f, 0.0f, -10.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The point is 5 units ahead and 1 up. The half height there is 5, so y = 960 + 960 / 5 =
    // 1152.
    ExpectNear(camera.WorldToScreenPoint({5.0f, 1.0f, -10.0f}), {540.0f, 1152.0f, 5.0f}, 0.05f);
    // It lies 1.40625 towards -z, the camera's right. That is half of the 2.8125 half width at
    // depth 5, so x = 540 + 270 = 810.
    ExpectNear(camera.WorldToScreenPoint({5.0f, 0.0f, -11.40625f}), {810.0f, 960.0f, 5.0f}, 0.05f);
}

TEST_F(CameraTest, DepthIsNegativeBehindTheCamera) {
    Camera& camera = MakeCamera({0.0f, 0.0f, 2.0f});
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 0.0f, -4.0f}).z, -6.0f, 1e-4f);
    // This point lies in the camera's own plane, where depth is 0 and a perspective divide has no
    // usable x or y, so just z is checked.
    EXPECT_NEAR(camera.WorldToViewportPoint({1.0f, 1.0f, 2.0f}).z, 0.0f, 1e-6f);
}

TEST_F(CameraTest, ViewportPointIsTheScreenPointOverThePixelSize) {
    Camera& camera = MakeCamera();
    // The same offsets give pixels 810 and 480 on screen: 810 / 1080 = 0.75 and 480 / 1920 = 0.25.
    // Depth is not divided.
    ExpectNear(camera.WorldToViewportPoint({2.8125f, -5.0f, 10.0f}), {0.75f, 0.25f, 10.0f}, 1e-4f);
}

TEST_F(CameraTest, ScreenToWorldPointInvertsWorldToScreenPoint) {
    Camera& camera = MakeCamera({3.0f, -2.0f, 7.0f}, Quaternion::Euler(20.0f, -35.0f, 10.0f), 70.0f);
    // Points in front of the camera, given in its own frame.
    for (const Vector3& local :
         {Vector3(1.0f, 2.0f, 10.0f), Vector3(-3.0f, -1.0f, 4.0f), Vector3(0.0f, 0.0f, 50.0f)}) {
        const Vector3 world = camera.transform().TransformPoint(local);
        const Vector3 screen = camera.WorldToScreenPoint(world);
        // The local z of a point is its depth, whatever the position and rotation of the camera.
        EXPECT_NEAR(screen.z, local.z, 1e-3f);
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 2e-3f);
    }
    // The middle of the screen lies on the forward axis, so this checks the inverse without
    // relying on WorldToScreenPoint.
    ExpectNear(camera.ScreenToWorldPoint({540.0f, 960.0f, 4.0f}),
               Vector3(3.0f, -2.0f, 7.0f) + camera.transform().forward() * 4.0f);
}

TEST_F(CameraTest, TargetTextureGivesThePixelSizeAndAspect) {
    Camera& camera = MakeCamera();
    camera.SetTargetTexture(Engine::RenderTexture::Make(200, 100));
    EXPECT_EQ(camera.pixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    // At depth 10 the view spans 20 units to each side.
    ExpectNear(camera.WorldToScreenPoint({10.0f, 0.0f, 10.0f}), {150.0f, 50.0f, 10.0f}, 0.01f);

    // Without a texture the aspect follows the Screen again, including later changes of
    // resolution.
    camera.SetTargetTexture(nullptr);
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
    Engine::Screen::SetResolution(800, 400);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    // An aspect set by hand takes precedence over the 800 x 400 screen; zero is refused with an
    // exception.
    camera.SetAspect(1.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    EXPECT_THROW(camera.SetAspect(0.0f), Engine::ArgumentException);
}

// The camera keeps its view and projection matrices from one projection to the next: every
// change between two projections must reach the next one, which must be, to the bit, what a
// new camera with the same pose and settings gives.
TEST_F(CameraTest, ProjectionsFollowEveryChangeOfPoseAndSettings) {
    auto rig = SceneObject::Create("Rig");
    Camera& camera = MakeCamera({0.0f, 1.0f, -3.0f});
    camera.transform().SetParent(&rig->transform());
    const Vector3 world(1.5f, -0.5f, 8.0f);
    // Builds a camera from the current pose and settings, which has no earlier matrices to reuse,
    // and compares exactly: a tolerance could hide a small change that was not picked up.
    const auto expectAsNewCamera = [&](const char* after) {
        Camera& fresh =
            MakeCamera(camera.transform().position(), camera.transform().rotation(), camera.fieldOfView());
        fresh.SetNearClipPlane(camera.nearClipPlane());
        fresh.SetFarClipPlane(camera.farClipPlane());
        fresh.SetTargetTexture(camera.targetTexture());
        const Vector3 expected = fresh.WorldToScreenPoint(world);
        const Vector3 actual = camera.WorldToScreenPoint(world);
        EXPECT_EQ(actual.x, expected.x) << after;
        EXPECT_EQ(actual.y, expected.y) << after;
        EXPECT_EQ(actual.z, expected.z) << after;
        // Takes the comparison camera out of use, so that active cameras do not pile up from one
        // call to the next.
        fresh.sceneObject().SetActive(false);
    };
    expectAsNewCamera("the first projection");
    expectAsNewCamera("a second one, nothing changed");
    camera.transform().SetPosition({0.5f, 1.0f, -3.0f});
    expectAsNewCamera("its own move");
    // No setter of the camera or its own transform is called here, yet its world pose changes
    // through the parent.
    rig->transform().SetRotation(Quaternion::Euler(0.0f, 15.0f, 0.0f));
    expectAsNewCamera("the parent's turn");
    camera.SetFieldOfView(45.0f);
    expectAsNewCamera("a narrower view");
    camera.SetNearClipPlane(1.0f);
    camera.SetFarClipPlane(20.0f);
    expectAsNewCamera("new clip planes");
    Engine::Screen::SetResolution(800, 400);
    expectAsNewCamera("a new screen size");
    camera.SetTargetTexture(Engine::RenderTexture::Make(300, 300));
    expectAsNewCamera("a target texture");
}

TEST_F(CameraTest, ClipPlanesAndFieldOfViewStayUsable) {
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(0.0f);
    EXPECT_GT(camera.fieldOfView(), 0.0f);
    camera.SetFieldOfView(500.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
    camera.SetNearClipPlane(50.0f);
    // The far plane is asked to lie in front of the near one, 10 against 50; the order of the two
    // must hold afterwards.
    camera.SetFarClipPlane(10.0f);
    EXPECT_GT(camera.farClipPlane(), camera.nearClipPlane());
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera& untagged = MakeCamera();
    // An enabled camera without the tag does not count as main.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera();
    first.sceneObject().SetTag(Camera::kMainCameraTag);
    Camera& second = MakeCamera();
    second.sceneObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // Deactivating the object removes its camera just as disabling the component does, and with
    // `first` still disabled there is no main camera.
    second.sceneObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.SetEnabled(true);  // enabled again: now last in order, but the only tagged one
    EXPECT_EQ(Camera::main(), &first);
    // The untagged camera and `first` remain; `second` is left out because its object is inactive.
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    static_cast<void>(untagged);
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth) {
    // The camera with the greater depth is created first, so plain creation order would fail the
    // check.
    Camera& high = MakeCamera();
    high.SetDepth(5.0f);
    Camera& low = MakeCamera();
    low.SetDepth(-1.0f);
    Camera& destroyed = MakeCamera();
    Engine::DestroyImmediate(&destroyed.sceneObject());
    const auto cameras = Camera::allCameras();
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0], &low);
    EXPECT_EQ(cameras[1], &high);
}

}  // namespace
