/*
 * Checks when a button raises its click event and what happens when a listener destroys the
 * button. The fixture builds a canvas, a screen with a canvas group and a button below it, with a
 * counter as the first listener. Simulated presses, releases and taps then go through the UI world
 * to the button, and the tests compare the number of clicks. The last test loads a button from
 * JSON instead and reads its flag.
 */
#include "engine/UI/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Serialization/Json.h"
#include "engine/Serialization/SceneFile.h"
#include "engine/UI/CanvasGroup.h"
#include "tests/support/UiTestWorld.h"

namespace Engine {
namespace {

using Testing::UiTestWorld;

struct Counter {
    int clicks = 0;
    void Count() { ++clicks; }
};

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        screen = UiTestWorld::Stretched("Screen", ui.canvas);
        group = screen->AddComponent<CanvasGroup>();
        buttonObject = UiTestWorld::Element("Play", *screen, 100, 100, 200, 100);
        button = buttonObject->AddComponent<Button>();
        // The delegate names a method and an object, so building it again from the same pair gives
        // an equal one, which is what removal relies on.
        button->onClick().AddListener(Action<>::From<&Counter::Count>(counter));
    }

    UiTestWorld ui;
    // The objects belong to the scene; after a listener destroys the screen, these pointers dangle
    // and must not be used.
    SceneObject* screen = nullptr;
    CanvasGroup* group = nullptr;
    SceneObject* buttonObject = nullptr;
    Button* button = nullptr;
    Counter counter;
    const Vector2 inside{150, 150};
};

TEST_F(ButtonTest, ATapClicksOnReleaseAndEqualDelegatesAreRemoved) {
    ui.Press(inside);
    EXPECT_TRUE(button->isPointerDown());
    EXPECT_EQ(counter.clicks, 0);
    ui.Release(inside);
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_EQ(counter.clicks, 1);

    ui.Press(inside);
    ui.Release({500, 500});  // lifted outside: no click
    EXPECT_EQ(counter.clicks, 1);

    // The same delegate is now attached twice, so one tap adds 2 and takes the count from 1 to 3.
    button->onClick().AddListener(Action<>::From<&Counter::Count>(counter));
    ui.Tap(inside);
    EXPECT_EQ(counter.clicks, 3);
    button->onClick().RemoveListener(Action<>::From<&Counter::Count>(counter));  // both copies
    ui.Tap(inside);
    EXPECT_EQ(counter.clicks, 3);

    int lambdaClicks = 0;
    // Kept in a variable because removing a lambda takes the same delegate again; the lambda added
    // in place below has no such handle.
    const Action<> kept([&] { ++lambdaClicks; });
    button->onClick().AddListener(kept);
    button->onClick().AddListener([&] { lambdaClicks += 10; });
    ui.Tap(inside);
    button->onClick().RemoveListener(kept);
    ui.Tap(inside);
    // The first tap adds 1 and 10, and the second, after the removal, adds 10: 21.
    EXPECT_EQ(lambdaClicks, 21);
    button->onClick().RemoveAllListeners();
    EXPECT_EQ(button->onClick().listenerCount(), 0U);
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresPresses) {
    struct Case {
        const char* what;
        bool buttonInteractable, groupInteractable, enabled;
    };
    // Each case turns off one of the three switches and leaves the other two on, so each is shown
    // to be enough alone.
    for (const Case& c : {Case{"button off", false, true, true}, Case{"group off", true, false, true},
                          Case{"disabled", true, true, false}}) {
        button->SetInteractable(c.buttonInteractable);
        group->SetInteractable(c.groupInteractable);
        button->SetEnabled(c.enabled);
        EXPECT_FALSE(button->IsInteractable()) << c.what;
        ui.Press(inside);
        EXPECT_FALSE(button->isPointerDown()) << c.what;
        ui.Release(inside);
        // The counter is not reset between cases, so a click in an earlier case would show here
        // too.
        EXPECT_EQ(counter.clicks, 0) << c.what;
    }
    // The last case left the button disabled; with everything on again the same button must work
    // at once.
    button->SetInteractable(true);
    group->SetInteractable(true);
    button->SetEnabled(true);
    ui.Tap(inside);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(ButtonTest, AButtonUnderANonBlockingGroupGetsNoClickAndTheClickGoesBelow) {
    // Placed directly on the canvas, outside the group, so the group's flags do not apply to it.
    // It covers the tap point as well.
    auto* below = UiTestWorld::Element("Below", *ui.canvas, 0, 0, 1000, 1000);
    below->transform().SetSiblingIndex(0);  // drawn under the screen
    Counter belowCounter;
    below->AddComponent<Button>()->onClick().AddListener(Action<>::From<&Counter::Count>(belowCounter));

    group->SetBlocksRaycasts(false);
    ui.Tap(inside);
    // With the group not blocking, the tap passes through the button and reaches the one below.
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(belowCounter.clicks, 1);

    group->SetBlocksRaycasts(true);
    ui.Tap(inside);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(belowCounter.clicks, 1);
}

TEST_F(ButtonTest, AClickThatDestroysItsOwnScreenEndsCleanly) {
    // The first listener closes the screen at once; the listeners attached when the raise
    // began still run, and nothing touches the destroyed button afterwards.
    std::vector<std::string> calls;
    // With the fixture's counter the button now has three listeners, and all of them must run
    // although this one destroys the event's owner during the raise.
    button->onClick().AddListener([&] {
        calls.push_back("close");
        DestroyImmediate(screen);
    });
    button->onClick().AddListener([&] { calls.push_back("after"); });
    // The reference turns false once the button is destroyed, while the raw pointer would go on
    // looking valid.
    const Ref<Button> ref(button);

    ui.Tap(inside);
    EXPECT_FALSE(ref);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "after"}));
    ui.Tap(inside);  // nothing left to hit
    EXPECT_EQ(calls.size(), 2U);
}

TEST_F(ButtonTest, APointerDownListenerMayDestroyTheButtonToo) {
    // Raises the click while the press is still being handled, so the object can be destroyed
    // inside its own OnPointerDown.
    class DestroyOnDown final : public Button {
    public:
        void OnPointerDown(PointerEventData& data) override {
            // The base call has to come first: after InvokeOnClick the object may no longer exist.
            Button::OnPointerDown(data);
            InvokeOnClick();
        }
    };
    auto* tap = UiTestWorld::Element("Tap", *screen, 400, 400, 100, 100)->AddComponent<DestroyOnDown>();
    int clicks = 0;
    tap->onClick().AddListener([&] {
        ++clicks;
        DestroyImmediate(screen);
    });
    ui.Press({450, 450});
    EXPECT_EQ(clicks, 1);
    // The pressed object is gone by now, and the release must not reach it or click again.
    ui.Release({450, 450});
    EXPECT_EQ(clicks, 1);
}

TEST(ButtonContentTest, LoadsItsInteractableFlag) {
    Testing::TestEngine engine;
    const Json document = Json::parse(R"({
        "name": "Locked",
        "components": [{"type": "Engine.Button", "fields": {"interactable": false}}]
    })");
    auto object = SceneFile::BuildPrefab(document, "locked.json");
    ASSERT_NE(object->GetComponent<Button>(), nullptr);
    // The fixture's buttons are clickable without setting the flag, so false here must come from
    // the JSON.
    EXPECT_FALSE(object->GetComponent<Button>()->interactable());
}

}  // namespace
}  // namespace Engine
