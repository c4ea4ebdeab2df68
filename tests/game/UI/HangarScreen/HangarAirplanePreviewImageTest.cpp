/*
 * Checks how the preview image loads a preview, turns its camera and treats one that arrives too
 * late, using a stand-alone preview that renders nothing and stores each camera pose it is given.
 * A test loads the preview through a callback, calls Turn with chosen time steps, and compares the
 * angle and the stored poses with values worked out by hand.
 */
#include "game/Scripts/UI/HangarScreen/HangarAirplanePreviewImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/Tasks/Waits.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// A preview of a model of fixed size that notes where its camera was put.
class NotingPreview final : public IRenderTexturePreview {
public:
    std::shared_ptr<Engine::RenderTexture> PreviewTexture() const override { return nullptr; }
    // Three different sizes, so a mix-up of axes shows in the camera position. The height of 1
    // puts the middle at 0.5.
    Vector3 ObjectDimensions() const override { return {2.0f, 1.0f, 4.0f}; }
    bool IsActive() const override { return active; }
    // This and SetActive write the same flag, so the test sees the result whichever of them is
    // called.
    void SetIsActive(bool value) override { active = value; }
    void SetCameraTransform(const Vector3& position, const Quaternion& rotation) override {
        positions.push_back(position);
        rotations.push_back(rotation);
    }
    void SetObjectTransform(const Vector3&, const Quaternion&) override {}
    void SetActive(bool value) override { active = value; }
    void Dispose() override { disposed = true; }

    bool active = true;
    bool disposed = false;
    // Both lists grow by one entry per SetCameraTransform call, so their last entries belong to
    // the same pose.
    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
};

class HangarAirplanePreviewImageTest : public ::testing::Test {
protected:
    std::shared_ptr<NotingPreview> LoadPreview() {
        auto preview = std::make_shared<NotingPreview>();
        // The callback returns a task that is already complete, and the empty token leaves the
        // load uncancelled, so one frame is enough to finish it.
        auto load = image.Load(
            [preview] { return Engine::Task<std::shared_ptr<IRenderTexturePreview>>::FromResult(preview); },
            {});
        engine.RunFrames(1);
        // An EXPECT, because an ASSERT returns without a value and cannot be used in a function
        // that returns one.
        EXPECT_TRUE(load.IsCompleted());
        return preview;
    }

    Testing::TestEngine engine;
    HangarAirplanePreviewImage image;
};

// The camera circles the model from 45 degrees at the turn speed, at the model's size from
// the middle of its height, and looks at that middle.
TEST_F(HangarAirplanePreviewImageTest, TheCameraCirclesTheModelLookingAtTheMiddleOfItsHeight) {
    struct Case {
        float deltaTime;
        float expectedAngle;
    };
    auto preview = LoadPreview();
    // The steps add up on one image: 45 + 10 * 1 = 55, then 55 + 10 * 0.5 = 60, then 60 + 10 * 32
    // = 380, which wraps to 20.
    for (const Case& step : {Case{1.0f, 55.0f}, Case{0.5f, 60.0f}, Case{32.0f, 20.0f}}) {
        image.Turn(step.deltaTime, 10.0f);
        EXPECT_NEAR(image.TurnAngle(), step.expectedAngle, 1e-3f);
    }
    ASSERT_EQ(preview->positions.size(), 3u);
    const Vector3 center{0.0f, 0.5f, 0.0f};
    // The offset before turning is the width 2, the middle 0.5 plus the height 1, and the depth 4.
    // Turning it 20 degrees about the vertical axis gives the last expected position.
    const Vector3 offset{2.0f, 1.5f, 4.0f};
    const Vector3 expected = Quaternion::Euler(0.0f, 20.0f, 0.0f) * offset;
    EXPECT_EQ(preview->positions.back(), expected);
    // A rotation applied to the forward vector is the direction of view, which must equal the unit
    // vector from camera to centre.
    EXPECT_EQ(preview->rotations.back() * Vector3::forward(), (center - expected).normalized());

    Vector3 position;
    Quaternion rotation;
    // At angle 0 the offset is not turned, so this checks the distance and height alone.
    HangarAirplanePreviewImage::CameraPose(0.0f, {2.0f, 1.0f, 4.0f}, position, rotation);
    EXPECT_EQ(position, offset);
}

TEST_F(HangarAirplanePreviewImageTest, AnInactiveOrMissingPreviewIsNotTurned) {
    // The first call comes before a load, so the image has no preview at all.
    image.Turn(1.0f, 10.0f);
    EXPECT_EQ(image.TurnAngle(), HangarAirplanePreviewImage::StartTurnAngle);
    auto preview = LoadPreview();
    preview->active = false;
    image.Turn(1.0f, 10.0f);
    EXPECT_TRUE(preview->positions.empty());
    // The angle stays put as well as the camera, so time spent inactive does not make the view
    // jump later.
    EXPECT_EQ(image.TurnAngle(), HangarAirplanePreviewImage::StartTurnAngle);
}

TEST_F(HangarAirplanePreviewImageTest, APreviewArrivingAfterCancellationIsDisposedAndNotHeld) {
    auto preview = std::make_shared<NotingPreview>();
    Engine::CancellationTokenSource lifetime;
    auto load = image.Load(
        [preview]() -> Engine::Task<std::shared_ptr<IRenderTexturePreview>> {
            // The wait for a frame makes the load still pending when the token is cancelled below.
            co_await Engine::Tasks::NextFrame();
            co_return preview;
        },
        lifetime.Token());
    lifetime.Cancel();
    engine.RunFrames(2);
    EXPECT_TRUE(load.IsCompleted());
    // The image does not keep the late preview, so it has to dispose it itself. The test's own
    // pointer keeps the object alive for this check.
    EXPECT_TRUE(preview->disposed);
    EXPECT_EQ(image.Preview(), nullptr);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
