/*
 * Exercises how a CameraBrain drives the Camera on its own object from whichever VirtualCamera is
 * live. The fixture builds that pair, and the tests create virtual cameras, enable or disable
 * them, step the engine and read the outcome from the camera's transform and field of view.
 * Changes made between two steps take effect at the next one, so a step has to come before the
 * checks. The step right after a switch starts a blend at weight 0; N further frames then add N/60
 * s of progress. The last test loads authored fields from JSON instead and needs no frames.
 */
#include "engine/Rendering/CameraBrain.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Loop/Time.h"
#include "engine/Math/Quaternion.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/VirtualCamera.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/Json.h"
#include "engine/Serialization/SceneFile.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Camera;
using Engine::CameraBlendStyle;
using Engine::CameraBrain;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::VirtualCamera;

// Moves a virtual camera in its LateUpdate, as game code placing a camera late in the frame does.
class LateMover : public Engine::Component {
public:
    // Not owned, and dereferenced without a check in LateUpdate, so it must be set before the
    // first step.
    VirtualCamera* camera = nullptr;
    Vector3 position;

protected:
    void LateUpdate() override { camera->transform().SetPosition(position); }
};

// Gives the tests a Camera and a CameraBrain on one object, with no virtual camera yet, so the
// first one a test enables has no predecessor to blend from.
class CameraBrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto object = SceneObject::Create("Main Camera");
        camera = object->AddComponent<Camera>();
        brain = object->AddComponent<CameraBrain>();
    }

    // A disabled virtual camera at x = `x` with that field of view.
    VirtualCamera& MakeVirtualCamera(const std::string& name, float x, float fieldOfView, int priority = 10) {
        auto object = SceneObject::Create(name);
        object->transform().SetPosition({x, 0.0f, 0.0f});
        auto* virtualCamera = object->AddComponent<VirtualCamera>();
        // Disabled before the next step, so a new camera cannot go live until the test enables it.
        // The order of enabling matters because it settles ties in priority.
        virtualCamera->SetEnabled(false);
        virtualCamera->SetFieldOfView(fieldOfView);
        virtualCamera->SetPriority(priority);
        return *virtualCamera;
    }

    // What a camera switch by key does: the new one enabled, the others disabled.
    static void Switch(VirtualCamera& from, VirtualCamera& to) {
        // Both changes fall between two steps, so the brain's next update finds `to` enabled and
        // `from` disabled, and reports a single activation.
        to.SetEnabled(true);
        from.SetEnabled(false);
    }

    float CameraX() const { return camera->transform().position().x; }

    // Declared first, so it is built before SetUp creates any scene object and destroyed after the
    // two pointers below, which refer to objects in its scene.
    Testing::TestEngine engine;  // 1/60 s frames
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, FirstLiveCameraIsCutToEvenWithABlendTime) {
    // A full second of blend time makes the cut visible: had the brain blended, the camera would
    // still be near its starting pose after one step.
    brain->SetDefaultBlendTime(1.0f);
    VirtualCamera& lobby = MakeVirtualCamera("Lobby", 4.0f, 40.0f);
    lobby.transform().SetRotation(Engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    lobby.SetEnabled(true);
    engine.Step();
    EXPECT_FLOAT_EQ(CameraX(), 4.0f);
    EXPECT_EQ(camera->transform().rotation(), lobby.transform().rotation());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), &lobby);
}

TEST_F(CameraBrainTest, BlendTimeZeroCutsToTheNewCamera) {
    VirtualCamera& lobby = MakeVirtualCamera("Lobby", 0.0f, 40.0f);
    VirtualCamera& game = MakeVirtualCamera("Game", 10.0f, 80.0f);
    lobby.SetEnabled(true);
    engine.Step();

    // Set before the switch because a blend takes its duration when it starts.
    brain->SetDefaultBlendTime(0.0f);
    Switch(lobby, game);
    engine.Step();
    EXPECT_FLOAT_EQ(CameraX(), 10.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 80.0f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), &game);
}

TEST_F(CameraBrainTest, BlendsOverTheDefaultBlendTimeWithEaseInOut) {
    VirtualCamera& lobby = MakeVirtualCamera("Lobby", 0.0f, 40.0f);
    VirtualCamera& game = MakeVirtualCamera("Game", 10.0f, 80.0f);
    lobby.SetEnabled(true);
    engine.Step();

    brain->SetDefaultBlendTime(1.0f);
    EXPECT_EQ(brain->defaultBlendStyle(), CameraBlendStyle::EaseInOut);
    Switch(lobby, game);
    engine.Step();  // the blend starts where the camera is
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), &game);
    EXPECT_NEAR(CameraX(), 0.0f, 1e-4f);

    // Weights of the eased blend: 0.15625 at a quarter, 0.5 half way, 0.84375 at three quarters.
    const std::pair<int, float> checkpoints[] = {{15, 1.5625f}, {15, 5.0f}, {15, 8.4375f}};
    // Frames add up over the loop: 15, 30 and 45 of 60, or t = 0.25, 0.5 and 0.75. The weight is
    // 3t^2 - 2t^3, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625, and 10 units times that is x =
    // 1.5625.
    for (const auto& [frames, x] : checkpoints) {
        engine.RunFrames(frames);
        EXPECT_NEAR(CameraX(), x, 1e-2f);
        EXPECT_TRUE(brain->IsBlending());
    }
    // The lens is blended with the same weight as the position: 40 + 40 * 0.84375 = 73.75 degrees.
    EXPECT_NEAR(camera->fieldOfView(), 40.0f + 40.0f * 0.84375f, 0.05f);

    // This brings the total to 60 frames, the whole second, so the pose must now equal the target
    // and the blend be over.
    engine.RunFrames(15);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(CameraX(), 10.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 80.0f);
}

TEST_F(CameraBrainTest, LinearBlendMovesEvenlyAndBlendTimeChangesApplyToLaterBlends) {
    VirtualCamera& lobby = MakeVirtualCamera("Lobby", 0.0f, 60.0f);
    VirtualCamera& game = MakeVirtualCamera("Game", 10.0f, 60.0f);
    lobby.SetEnabled(true);
    engine.Step();

    brain->SetDefaultBlendStyle(CameraBlendStyle::Linear);
    brain->SetDefaultBlendTime(0.5f);
    Switch(lobby, game);
    engine.Step();
    // The running blend keeps the 0.5 s it started with. Reading the new value at once would end
    // it and put the camera at x = 10 on the next frame.
    brain->SetDefaultBlendTime(0.0f);  // an instant switch asked for later
    engine.RunFrames(6);
    // 6 frames are 0.1 s of 0.5 s, a fifth of the way from 0 to 10.
    EXPECT_NEAR(CameraX(), 2.0f, 1e-2f);
    engine.RunFrames(24);
    EXPECT_FALSE(brain->IsBlending());

    // This blend starts after the change to zero, so it is a cut and one step is enough.
    Switch(game, lobby);
    engine.Step();
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);
}

TEST_F(CameraBrainTest, BlendFollowsBothCamerasWhileTheyMove) {
    VirtualCamera& lobby = MakeVirtualCamera("Lobby", 0.0f, 60.0f);
    VirtualCamera& game = MakeVirtualCamera("Game", 10.0f, 60.0f);
    lobby.SetEnabled(true);
    engine.Step();
    brain->SetDefaultBlendStyle(CameraBlendStyle::Linear);
    brain->SetDefaultBlendTime(1.0f);
    Switch(lobby, game);
    engine.Step();
    engine.RunFrames(30);

    // Both ends move in mid-blend. A brain that had stored the lobby's pose at the switch would
    // blend from 0 instead of -10 and miss the expected x = 5.5.
    lobby.transform().SetPosition({-10.0f, 0.0f, 0.0f});
    game.transform().SetPosition({20.0f, 0.0f, 0.0f});
    engine.Step();
    // 31 of 60 frames: from -10 towards 20.
    EXPECT_NEAR(CameraX(), -10.0f + 30.0f * 31.0f / 60.0f, 1e-2f);
}

TEST_F(CameraBrainTest, InterruptedBlendStartsFromWhereTheCameraIs) {
    VirtualCamera& lobby = MakeVirtualCamera("Lobby", 0.0f, 60.0f);
    VirtualCamera& game = MakeVirtualCamera("Game", 10.0f, 60.0f);
    VirtualCamera& finish = MakeVirtualCamera("Finish", -20.0f, 60.0f);
    lobby.SetEnabled(true);
    engine.Step();
    brain->SetDefaultBlendStyle(CameraBlendStyle::Linear);
    brain->SetDefaultBlendTime(1.0f);
    Switch(lobby, game);
    engine.Step();
    engine.RunFrames(30);
    // Taken from the camera rather than written as 5, so rounding in the first blend does not
    // count against the second.
    const float midway = CameraX();
    ASSERT_NEAR(midway, 5.0f, 1e-2f);

    Switch(game, finish);
    engine.Step();
    // The new blend must not jump to the pose of the game camera at x = 10, although that was the
    // live camera when the switch came.
    EXPECT_NEAR(CameraX(), midway, 1e-4f);
    engine.RunFrames(30);
    // Half of the new second has passed: half way from 5 to -20 is -7.5.
    EXPECT_NEAR(CameraX(), (midway + -20.0f) * 0.5f, 1e-2f);
}

// One pair of cameras: their priorities, the order in which they are enabled, and which of them
// should end up live.
struct PriorityCase {
    const char* what;
    int firstPriority;
    int secondPriority;
    bool secondEnabledFirst;
    bool expectSecond;
};

TEST_F(CameraBrainTest, HighestPriorityWinsAndTiesGoToTheMostRecentlyEnabled) {
    const PriorityCase cases[] = {
        {"higher priority enabled last", 10, 20, false, true},
        {"higher priority enabled first", 10, 20, true, true},
        {"tie, second enabled last", 10, 10, false, true},
        {"tie, second enabled first", 10, 10, true, false},
        {"lower priority enabled last", 20, 10, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualCamera& first = MakeVirtualCamera("First", 1.0f, 60.0f, c.firstPriority);
        VirtualCamera& second = MakeVirtualCamera("Second", 2.0f, 60.0f, c.secondPriority);
        if (c.secondEnabledFirst) {
            second.SetEnabled(true);
            first.SetEnabled(true);
        } else {
            first.SetEnabled(true);
            second.SetEnabled(true);
        }
        engine.Step();
        // The incoming camera counts as active as soon as a blend towards it begins, so one step
        // is enough whatever the blend time.
        EXPECT_EQ(brain->ActiveVirtualCamera(), c.expectSecond ? &second : &first);
        // The objects outlive the loop body, so they have to be disabled here. A leftover camera
        // of priority 20 from the first case would beat both cameras of the tie cases at priority
        // 10.
        first.SetEnabled(false);
        second.SetEnabled(false);
    }
}

TEST_F(CameraBrainTest, LosingTheLiveCameraFallsBackOrKeepsThePose) {
    brain->SetDefaultBlendTime(0.0f);
    VirtualCamera& low = MakeVirtualCamera("Low", 1.0f, 60.0f, 1);
    VirtualCamera& high = MakeVirtualCamera("High", 2.0f, 60.0f, 5);
    low.SetEnabled(true);
    high.SetEnabled(true);
    engine.Step();
    ASSERT_EQ(brain->ActiveVirtualCamera(), &high);

    // The high camera stays enabled and loses on priority alone, 0 against 1.
    high.SetPriority(0);  // priorities are read every update
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);

    // The live camera is destroyed and the other one disabled, so no candidate remains. The brain
    // must drop its pointer to the destroyed camera and leave the Camera at x = 1, where that one
    // had put it.
    Engine::DestroyImmediate(&low.sceneObject());
    high.SetEnabled(false);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FLOAT_EQ(CameraX(), 1.0f);
}

TEST_F(CameraBrainTest, ReadsVirtualCamerasAfterOtherLateUpdatesOfTheFrame) {
    brain->SetDefaultBlendTime(0.0f);
    VirtualCamera& game = MakeVirtualCamera("Game", 0.0f, 60.0f);
    game.SetEnabled(true);
    auto* mover = SceneObject::Create("Chase")->AddComponent<LateMover>();
    mover->camera = &game;
    mover->position = {3.0f, 4.0f, 5.0f};
    // A single step is the point here: if the brain read the pose before the mover's LateUpdate,
    // the camera would still be at the origin after it.
    engine.Step();
    EXPECT_EQ(camera->transform().position(), Vector3(3.0f, 4.0f, 5.0f));
}

TEST_F(CameraBrainTest, BlendUsesGameTimeUnlessTimeScaleIsIgnored) {
    VirtualCamera& lobby = MakeVirtualCamera("Lobby", 0.0f, 60.0f);
    VirtualCamera& game = MakeVirtualCamera("Game", 10.0f, 60.0f);
    lobby.SetEnabled(true);
    engine.Step();
    brain->SetDefaultBlendTime(0.5f);
    // At scale 0 game time stands still, so 60 frames, twice the blend time in real time, leave
    // the blend unfinished.
    Engine::Time::SetTimeScale(0.0f);
    Switch(lobby, game);
    engine.RunFrames(60);
    EXPECT_TRUE(brain->IsBlending());

    // The setting also reaches the blend already under way: 30 unscaled frames make up its 0.5 s
    // while the time scale is still 0.
    brain->SetIgnoreTimeScale(true);
    engine.RunFrames(30);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(CameraX(), 10.0f);
}

TEST_F(CameraBrainTest, RaisesCameraActivatedWithTheNewAndThePreviousCamera) {
    VirtualCamera& lobby = MakeVirtualCamera("Lobby", 0.0f, 60.0f);
    VirtualCamera& game = MakeVirtualCamera("Game", 10.0f, 60.0f);
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> activations;
    auto subscription = brain->OnCameraActivated().Add([&](VirtualCamera* incoming, VirtualCamera* outgoing) {
        activations.emplace_back(incoming, outgoing);
    });
    lobby.SetEnabled(true);
    engine.Step();
    Switch(lobby, game);
    // Further frames in which the live camera stays the same must not raise the event again, so
    // exactly two activations are expected.
    engine.RunFrames(3);
    ASSERT_EQ(activations.size(), 2u);
    // The first activation has no camera before it, so the outgoing pointer is null and handlers
    // must allow for that.
    EXPECT_EQ(activations[0], std::make_pair(&lobby, static_cast<VirtualCamera*>(nullptr)));
    EXPECT_EQ(activations[1], std::make_pair(&game, &lobby));
}

TEST_F(CameraBrainTest, AuthoredFieldsLoadFromContent) {
    // The reference in "lookAt" names the "id" of a sibling object, not its "name", so loading has
    // to resolve it across the tree.
    const auto document = Engine::Json::parse(R"({
        "name": "Rig",
        "components": [
            {"type": "Engine.Camera", "fields": {"fieldOfView": 50, "nearClipPlane": 0.5, "farClipPlane": 800}},
            {"type": "Engine.CameraBrain", "fields": {"defaultBlendTime": 0.75, "defaultBlendStyle": "Linear"}}
        ],
        "children": [
            {"name": "Target", "id": "target", "transform": {"position": [0, 0, 10]}},
            {"name": "Virtual", "components": [{"type": "VirtualCamera", "fields": {
                "priority": 3, "lens": {"fieldOfView": 35}, "lookAt": {"ref": "target"}}}]}
        ]
    })");
    auto rig = Engine::SceneFile::BuildPrefab(document, "rig.json");
    auto* loadedBrain = rig->GetComponent<CameraBrain>();
    ASSERT_NE(loadedBrain, nullptr);
    EXPECT_FLOAT_EQ(loadedBrain->defaultBlendTime(), 0.75f);
    EXPECT_EQ(loadedBrain->defaultBlendStyle(), CameraBlendStyle::Linear);
    auto* loadedCamera = rig->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(loadedCamera->nearClipPlane(), 0.5f);
    // The virtual camera sits on a child of the rig, hence the search through the children.
    auto* virtualCamera = rig->GetComponentInChildren<VirtualCamera>();
    ASSERT_NE(virtualCamera, nullptr);
    EXPECT_EQ(virtualCamera->priority(), 3);
    EXPECT_FLOAT_EQ(virtualCamera->lens().fieldOfView, 35.0f);
    ASSERT_NE(virtualCamera->lookAt(), nullptr);
    EXPECT_EQ(virtualCamera->lookAt()->sceneObject().name(), "Target");
}

}  // namespace
