/*
 * Presses and releases a button through the UI test world and counts its click events. The
 * fixture's listener adds to one counter, so each check reads the total since the test began. The
 * click belongs to the press, and the button or a canvas group above it can block it.
 */
#include "game/Scripts/UI/TapButton.h"

#include <gtest/gtest.h>

#include "engine/UI/CanvasGroup.h"
#include "tests/support/UiTestWorld.h"

namespace KalvoraGames::Zelvane {
namespace {

struct TapButtonTest : ::testing::Test {
    Testing::UiTestWorld world;
    Engine::SceneObject* object = Testing::UiTestWorld::Element("Play", *world.canvas, 100, 100, 200, 100);
    TapButton* button = object->AddComponent<TapButton>();
    int clicks = 0;
    // The element's centre: 100 + 200 / 2 across and 100 + 100 / 2 up.
    Engine::Vector2 middle{200, 150};

    TapButtonTest() {
        button->onClick().AddListener(Engine::Action<>([this] { ++clicks; }));
    }
};

TEST_F(TapButtonTest, APressClicksAtOnceAndItsReleaseDoesNotClickAgain) {
    world.Press(middle);
    EXPECT_EQ(clicks, 1);
    world.Release(middle);
    EXPECT_EQ(clicks, 1);

    world.Tap(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TapButtonTest, APressDoesNothingWhileTheButtonIsNotInteractable) {
    button->SetInteractable(false);
    world.Tap(middle);
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    // The button is interactable again here, so only the group can stop the tap.
    world.canvas->AddComponent<Engine::CanvasGroup>()->SetInteractable(false);
    world.Tap(middle);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
