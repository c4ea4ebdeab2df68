/*
 * Drives an Animator on a small rig and checks the transforms it writes. Clips become named
 * states, Play picks a state and a start time, and Update advances the time and writes the pose.
 * The tests call Update themselves with chosen steps, so the expected positions can be worked out
 * by hand. Rebind, bad clips, clips read from JSON and cloned rigs are covered as well, with
 * warnings and errors looked up in the test engine's console.
 */
#include "engine/Motion/Animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/JsonReader.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

// Arm: x from 0 to 10 in 2 s; Blade: Euler y from 0 to 90 in 2 s (both straight lines).
AnimationClip Swing(bool loop) {
    // The tangents match the slopes, 10 / 2 = 5 and 90 / 2 = 45, which is what keeps both curves
    // straight.
    AnimationClip clip("Swing", 2.0f, loop);
    clip.AddTrack("Arm", "localPosition.x", AnimationCurve({Keyframe(0, 0, 5, 5), Keyframe(2, 10, 5, 5)}));
    clip.AddTrack("Arm/Blade", "localEulerAngles.y",
                  AnimationCurve({Keyframe(0, 0, 45, 45), Keyframe(2, 90, 45, 45)}));
    return clip;
}

// Arm: y from 0 to 4 in 1 s, clamped.
AnimationClip Lift() {
    // No length is given, so it comes from the last key: 1 s.
    AnimationClip clip("Lift", std::nullopt, false);
    clip.AddTrack("Arm", "localPosition.y", AnimationCurve({Keyframe(0, 0, 4, 4), Keyframe(1, 4, 4, 4)}));
    return clip;
}

// Gives 1 - |dot|, which for unit quaternions is 0 when both describe the same orientation. The
// absolute value is needed because q and -q are the same rotation.
float RotationDifference(const Quaternion& a, const Quaternion& b) {
    return 1.0f - std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
}

class AnimatorTest : public ::testing::Test {
protected:
    // Builds Rig > Arm > Blade, matching the track paths "Arm" and "Arm/Blade", which are relative
    // to the object that holds the Animator. The start pose is not zero, so a value that was kept
    // can be told from one that was reset.
    AnimatorTest() {
        rig = SceneObject::Create("Rig");
        arm = &SceneObject::Create("Arm", &rig->transform())->transform();
        blade = &SceneObject::Create("Blade", arm)->transform();
        arm->SetLocalPosition({1, 2, 3});
        blade->SetLocalRotation(Quaternion::Euler(30, 0, 0));
        animator = rig->AddComponent<Animator>();
    }

    // Declared before the rig, so the engine is set up first and destroyed last.
    Testing::TestEngine engine;
    std::shared_ptr<SceneObject> rig;
    // These pointers own nothing; they are usable while the objects in the rig live.
    Transform* arm = nullptr;
    Transform* blade = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, WritesThePoseAtKnownTimesLoopingOrHoldingTheEnd) {
    struct Case {
        bool loop;
        std::vector<float> steps;
        float x;
        // Total time over clip length, which is not wrapped or clamped: 2.5 s into a 2 s clip
        // gives 1.25, whether it loops or not.
        float normalizedTime;
    };
    const std::vector<float> fiftyFixedSteps(50, 0.02f);
    // Arm moves 5 units a second. After 1.5 + 1.0 = 2.5 s the looping clip is back at 0.5 s, so x
    // is 2.5, while the other holds its end at 10. Fifty steps of 0.02 s add up to 1 s, so x is 5.
    const Case cases[] = {
        {true, {0.5f}, 2.5f, 0.25f},          {true, {0.5f, 1.0f}, 7.5f, 0.75f},
        {true, {1.5f, 1.0f}, 2.5f, 1.25f},    {false, {1.5f, 1.0f}, 10.0f, 1.25f},
        {false, fiftyFixedSteps, 5.0f, 0.5f},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so no time or pose carries over from the one before.
        auto object = SceneObject::Create("Rig");
        Transform* caseArm = &SceneObject::Create("Arm", &object->transform())->transform();
        Transform* caseBlade = &SceneObject::Create("Blade", caseArm)->transform();
        caseArm->SetLocalPosition({1, 2, 3});
        caseBlade->SetLocalRotation(Quaternion::Euler(30, 0, 0));
        auto* caseAnimator = object->AddComponent<Animator>();
        // Play is not called: the first clip added starts without it.
        caseAnimator->AddClip(Swing(c.loop));
        for (float step : c.steps) {
            caseAnimator->Update(step);
        }
        // Turns the expected x back into the time within the clip, so 2.5 means 0.5 s and a blade
        // angle of 45 * 0.5 = 22.5 degrees.
        const float t = c.x / 5.0f;
        EXPECT_NEAR(caseArm->localPosition().x, c.x, 1e-4f) << c.loop << " " << c.steps.size();
        EXPECT_FLOAT_EQ(caseArm->localPosition().y, 2.0f);  // axes without a track keep their values
        EXPECT_FLOAT_EQ(caseArm->localPosition().z, 3.0f);
        EXPECT_NEAR(caseAnimator->normalizedTime(), c.normalizedTime, 1e-5f);
        // Euler axes without a track keep the bind-time angles.
        EXPECT_LT(RotationDifference(caseBlade->localRotation(), Quaternion::Euler(30, 45 * t, 0)), 1e-5f);
    }
}

TEST_F(AnimatorTest, PlayChoosesTheStateAndTimeAndTheNextUpdateWritesIt) {
    animator->AddClip(Swing(true));
    animator->AddClip(Lift());
    EXPECT_EQ(animator->stateNames(), (std::vector<std::string>{"Swing", "Lift"}));
    EXPECT_EQ(animator->currentStateName(), "Swing");  // the first clip is the default

    ASSERT_TRUE(animator->Play("Lift", 0.5f));
    EXPECT_FLOAT_EQ(arm->localPosition().y, 2.0f);  // not written yet (the bind pose)
    // A step of zero writes the pose without moving the time on.
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(arm->localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);

    EXPECT_FALSE(animator->Play("Nope"));
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "no state 'Nope'"));
    EXPECT_EQ(animator->currentStateName(), "Lift");

    animator->SetSpeed(2.0f);
    // At double speed 0.25 s counts as 0.5 s, which takes the time from 0.5 to the clip's end at 1
    // s.
    animator->Update(0.25f);
    EXPECT_FLOAT_EQ(arm->localPosition().y, 4.0f);
    animator->SetSpeed(-1.0f);
    animator->Update(5.0f);  // a clamped clip run backwards holds its first pose
    EXPECT_FLOAT_EQ(arm->localPosition().y, 0.0f);
}

TEST_F(AnimatorTest, RebindRewindsToTheBindPoseAndTheDefaultState) {
    animator->AddClip(Swing(true));
    animator->AddClip(Lift());
    // The default is neither the first clip added nor the one playing, so Rebind has to look it
    // up.
    animator->SetDefaultState("Lift");
    animator->Play("Swing", 0.0f);
    animator->Update(1.0f);
    ASSERT_FLOAT_EQ(arm->localPosition().x, 5.0f);

    rig->transform().SetLocalPosition({50, 0, 0});  // the rig itself is not animated: it stays
    animator->Rebind();
    EXPECT_EQ(arm->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_LT(RotationDifference(blade->localRotation(), Quaternion::Euler(30, 0, 0)), 1e-6f);
    EXPECT_EQ(rig->transform().localPosition(), (Vector3{50, 0, 0}));
    EXPECT_EQ(animator->currentStateName(), "Lift");
    EXPECT_FLOAT_EQ(animator->time(), 0.0f);

    // Lift plays from its start again: 0.25 s at 4 units a second gives y = 1.
    animator->Update(0.25f);
    EXPECT_FLOAT_EQ(arm->localPosition().y, 1.0f);
}

TEST_F(AnimatorTest, QuaternionTracksAreNormalised) {
    AnimationClip clip("Turn");
    for (const char* axis : {"x", "y", "z", "w"}) {
        // The keys give (0, 2, 0, 2), which scaled to unit length is (0, 0.707, 0, 0.707), a turn
        // of 90 degrees about y.
        const float value = std::string(axis) == "y" || std::string(axis) == "w" ? 2.0f : 0.0f;
        clip.AddTrack("Arm/Blade", std::string("localRotation.") + axis,
                      AnimationCurve({Keyframe(0, value)}));
    }
    animator->AddClip(clip);
    animator->Update(0.1f);
    EXPECT_LT(RotationDifference(blade->localRotation(), Quaternion::Euler(0, 90, 0)), 1e-6f);
}

TEST_F(AnimatorTest, MissingTransformsAndBadClipsAreReportedAndTheRestPlays) {
    AnimationClip clip = Swing(false);
    clip.AddTrack("Arm/Nope", "localScale.x", AnimationCurve({Keyframe(0, 3)}));
    animator->AddClip(clip);
    animator->AddClip(AnimationClip("Still"));  // no tracks: a state that moves nothing
    // The name is already taken, so this clip is dropped with a warning and the first Swing keeps
    // playing.
    animator->AddClip(AnimationClip("Swing"));
    animator->Update(1.0f);
    EXPECT_FLOAT_EQ(arm->localPosition().x, 5.0f);
    EXPECT_TRUE(engine.Console().Contains(LogType::Warning, "'Arm/Nope'"));
    EXPECT_TRUE(engine.Console().Contains(LogType::Warning, "a second clip named 'Swing'"));
    EXPECT_EQ(animator->stateNames(), (std::vector<std::string>{"Swing", "Still"}));

    // Blade is the target of Swing's second track. The pointer dangles after this line and must
    // not be used again.
    DestroyImmediate(&blade->sceneObject());
    animator->Update(0.5f);  // a destroyed transform is skipped
    EXPECT_FLOAT_EQ(arm->localPosition().x, 7.5f);
}

TEST_F(AnimatorTest, AuthoredClipsLoadInlineAndFromFilesAndClonesAnimateTheirOwnRig) {
    const std::filesystem::path file = engine.DataPath() / "lift.json";
    std::ofstream(file) << R"({"name": "FileLift", "tracks": [{"path": "Arm", "property": "localPosition.y",
                               "keys": [{"time": 0, "value": 0, "outTangent": 4},
                                        {"time": 1, "value": 4, "inTangent": 4}]}]})";
    // The raw string is split so that the path of the file just written can be put into clipFiles.
    const Json fields = Json::parse(R"({
        "clips": [{"name": "Slide", "length": 2, "loop": true, "tracks": [
            {"path": "Arm", "property": "localPosition.x",
             "keys": [{"time": 0, "value": 0, "outTangent": 5}, {"time": 2, "value": 10, "inTangent": 5}]}]},
            {"name": "Bad", "tracks": [{"path": "Arm", "property": "localRotation.y", "keys": [{"time": 0}]}]}],
        "clipFiles": [")" + file.string() +
                                    R"(", "no/such/clip.json"],
        "defaultState": "FileLift",
        "speed": 0.5
    })");
    JsonReader reader(fields, "rig.json");
    reader.Read(*animator);
    AnimationClip::ClearCache();

    auto clone = Instantiate(*rig);
    auto* cloneAnimator = clone->GetComponent<Animator>();
    ASSERT_NE(cloneAnimator, nullptr);
    cloneAnimator->Update(1.0f);  // half speed: 0.5 s into FileLift
    Transform* cloneArm = clone->transform().Find("Arm");
    EXPECT_FLOAT_EQ(cloneArm->localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(arm->localPosition().y, 2.0f);  // the original rig is untouched (its bind pose)
    // Inline clips come first, then those from files; the bad clip and the missing file leave no
    // state behind.
    EXPECT_EQ(cloneAnimator->stateNames(), (std::vector<std::string>{"Slide", "FileLift"}));
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "clip 'Bad' is left out"));
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "no/such/clip.json"));

    // Play takes a normalized time: 0.25 of Slide's 2 s is 0.5 s, so x is 5 * 0.5 = 2.5.
    cloneAnimator->Play("Slide", 0.25f);
    cloneAnimator->Update(0.0f);
    EXPECT_FLOAT_EQ(cloneArm->localPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(arm->localPosition().x, 1.0f);
    AnimationClip::ClearCache();
}

}  // namespace
}  // namespace Engine
