/*
 * Checks the static input state while an engine steps through frames. Injected touches, keys and
 * buttons show from the next frame and then stay the same for that whole frame. A touch passes
 * through its phases in separate frames, with several moves merged into one. The tests inject, run
 * some frames and then read, so the number of frames decides which phase they expect.
 */
#include "engine/Input/Input.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Built before SetUp and destroyed after TearDown, so both resets happen while the engine
    // exists.
    Testing::TestEngine engine;
};

// What Update of a component saw, frame by frame.
class TouchRecorder final : public Component {
public:
    std::vector<int> counts;
    bool injected = false;

protected:
    void Update() override {
        // Injects during the first Update only and counts right afterwards, so the first count
        // shows whether input leaked into the running frame.
        if (!injected) {
            Input::InjectTouch(1, TouchPhase::Began, {5, 5});
            injected = true;
        }
        counts.push_back(Input::touchCount());
    }
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesOneFrameAtATime) {
    Input::InjectTouch(3, TouchPhase::Began, {100, 200});
    EXPECT_EQ(Input::touchCount(), 0);  // shown from the next frame

    engine.RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 3);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.position, (Vector2{100, 200}));
    EXPECT_EQ(touch.deltaPosition, Vector2{});

    engine.RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::InjectTouch(3, TouchPhase::Moved, {110, 190});
    Input::InjectTouch(3, TouchPhase::Moved, {130, 195});  // merged into one Moved
    engine.RunFrames(1);
    touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    EXPECT_EQ(touch.position, (Vector2{130, 195}));
    // The delta runs from the last shown position to the final one, over both moves: 130 - 100 =
    // 30 and 195 - 200 = -5.
    EXPECT_EQ(touch.deltaPosition, (Vector2{30, -5}));

    engine.RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2{});

    Input::InjectTouch(3, TouchPhase::Ended, {130, 195});
    engine.RunFrames(1);
    // An ended touch is still listed for one frame, so that readers can see the Ended phase, and
    // is gone in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ATapBetweenTwoFramesIsNotLost) {
    Input::InjectTouch(0, TouchPhase::Began, {10, 10});
    Input::InjectTouch(0, TouchPhase::Ended, {12, 10});
    // Three changes of one finger are waiting before any frame runs. They are shown one per frame
    // as Began, Ended and Began, and the fourth frame has nothing new, hence Stationary.
    Input::InjectTouch(0, TouchPhase::Began, {50, 50});  // the same finger again
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < 4; ++frame) {
        engine.RunFrames(1);
        if (Input::touchCount() > 0) {
            phases.push_back(Input::GetTouch(0).phase);
        }
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                               TouchPhase::Stationary}));
}

TEST_F(InputTest, SetTouchesBeginsMovesAndEndsFingersInTheOrderTheyBegan) {
    Input::SetTouches({{7, {1, 1}}, {2, {2, 2}}});
    engine.RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);

    // SetTouches takes the full set of fingers that are down. Finger 7 is absent and so ends,
    // keeping index 0 for that frame, while finger 2 moves from (2, 2) to (4, 6).
    Input::SetTouches({{2, {4, 6}}});
    engine.RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{2, 4}));

    Input::ReleaseAllTouches();
    // One frame shows finger 2 as Ended and another removes it, so a single frame would not be
    // enough.
    engine.RunFrames(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, InputInjectedDuringAFrameShowsFromTheNextFrameAndStaysForTheWholeFrame) {
    auto* recorder = SceneObject::Create("Recorder")->AddComponent<TouchRecorder>();
    engine.RunFrames(3);
    // Frame one injects and still reads 0; the touch appears in frame two and remains in frame
    // three.
    EXPECT_EQ(recorder->counts, (std::vector<int>{0, 1, 1}));
}

TEST_F(InputTest, FramesNobodyReadAreCaughtUp) {
    Input::InjectTouch(1, TouchPhase::Began, {0, 0});
    Input::TapKey(KeyCode::Space);
    // Input is not read in between, yet each frame must count. The key is down in the first, up in
    // the second and neither in the third, and the touch has moved on from Began.
    engine.RunFrames(3);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, KeysAndMouseButtonsAreDownForOneFrameThenHeldUntilReleased) {
    EXPECT_FALSE(Input::mousePresent());
    Input::PressKey(KeyCode::W);
    Input::TapKey(KeyCode::Escape);
    Input::SetMouseButton(0, true);
    Input::SetMousePosition({300, 400});
    // Setting the mouse makes it present at once, without waiting for a frame as button and key
    // states do.
    EXPECT_TRUE(Input::mousePresent());

    engine.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), (Vector2{300, 400}));

    engine.RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // A tap is a press and a release together: Escape was down in the frame before and shows its
    // release here, while W stays held.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::ReleaseKey(KeyCode::W);
    Input::SetMouseButton(0, false);
    engine.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A key in its release frame no longer counts as held, so anyKey is false even though GetKeyUp
    // is true.
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, MistakenInjectionsAreRefusedWithTheFingerNamed) {
    Input::InjectTouch(4, TouchPhase::Began, {0, 0});
    try {
        Input::InjectTouch(4, TouchPhase::Began, {0, 0});
        FAIL() << "a second Began was accepted";
    } catch (const ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("finger 4"), std::string::npos) << error.what();
    }
    EXPECT_THROW(Input::InjectTouch(5, TouchPhase::Moved, {0, 0}), ArgumentException);
    // No frame has run yet, so finger 4 is judged by its waiting events and not by what is shown:
    // this Ended is valid and the next one is not.
    Input::InjectTouch(4, TouchPhase::Ended, {0, 0});
    EXPECT_THROW(Input::InjectTouch(4, TouchPhase::Ended, {0, 0}), ArgumentException);
    EXPECT_THROW(Input::SetTouches({{1, {0, 0}}, {1, {3, 3}}}), ArgumentException);
    EXPECT_THROW(Input::SetMouseButton(3, true), ArgumentException);
    EXPECT_THROW(Input::PressKey(KeyCode::None), ArgumentException);
    engine.RunFrames(1);
    // The frame shows finger 4 in its Began phase, so there is one touch and 0 is the only valid
    // index.
    EXPECT_THROW(Input::GetTouch(1), ArgumentException);
    EXPECT_THROW(Input::GetTouch(-1), ArgumentException);
}

TEST(InputWorldTest, ANewWorldStartsWithoutInput) {
    Input::Reset();
    {
        Testing::TestEngine first;
        Input::InjectTouch(1, TouchPhase::Began, {0, 0});
        Input::PressKey(KeyCode::A);
        first.RunFrames(2);
        ASSERT_EQ(Input::touchCount(), 1);
    }
    // There is no Reset between the two engines, so the held touch and key must vanish through the
    // change of world itself.
    Testing::TestEngine second;
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Input::Reset();
}

}  // namespace
}  // namespace Engine
