/*
 * Taps are checked against a small UI tree: a canvas, a stretched screen with a canvas group, and
 * one button whose clicks are counted. The tests ask ScreenReader for the button's tap point, tap
 * there, then block the button in different ways and expect no point. A separate table checks how
 * a number is read out of a label.
 */
#include "app/ScreenReader.h"

#include <gtest/gtest.h>

#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "tests/support/UiTestWorld.h"

namespace ScreenReaderTests {

using App::ScreenReader;

struct Counter {
    int clicks = 0;
    void Count() { ++clicks; }
};

class ScreenReaderTest : public ::testing::Test {
protected:
    ScreenReaderTest() {
        screen = Testing::UiTestWorld::Stretched("Screen", ui.canvas);
        group = screen->AddComponent<Engine::CanvasGroup>();
        // Position (100, 100) and size 200 by 100 put the centre at (100 + 200/2, 100 + 100/2) =
        // (200, 150), the tap point expected below.
        button = Testing::UiTestWorld::Element("Play", *screen, 100, 100, 200, 100)
                     ->AddComponent<Engine::Button>();
        button->onClick().AddListener(Engine::Action<>::From<&Counter::Count>(counter));
    }

    Testing::UiTestWorld ui;
    Engine::SceneObject* screen = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::Button* button = nullptr;
    Counter counter;
};

TEST_F(ScreenReaderTest, ATapAtTheTapPointClicksTheButton) {
    const auto point = ScreenReader::TapPoint(button);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(*point, Engine::Vector2(200, 150));
    ui.Tap(*point);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(ScreenReaderTest, AControlThatATapCannotReachHasNoTapPoint) {
    EXPECT_FALSE(ScreenReader::TapPoint(nullptr).has_value());

    // Each obstacle is lifted before the next one is set, so a missing point can have only the
    // cause under test.
    button->SetInteractable(false);
    EXPECT_FALSE(ScreenReader::TapPoint(button).has_value()) << "not interactable";
    button->SetInteractable(true);

    group->SetInteractable(false);
    EXPECT_FALSE(ScreenReader::TapPoint(button).has_value()) << "its screen not interactable";
    group->SetInteractable(true);

    auto* cover = Testing::UiTestWorld::Element("Cover", *ui.canvas, 0, 0, 1080, 1920);
    EXPECT_FALSE(ScreenReader::TapPoint(button).has_value()) << "covered by another target";
    cover->SetActive(false);
    // Shows that the button is reachable again, so the last check fails to find a point because of
    // the move alone.
    EXPECT_TRUE(ScreenReader::TapPoint(button).has_value());

    button->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({2000, 100});
    EXPECT_FALSE(ScreenReader::TapPoint(button).has_value()) << "off the screen";
}

TEST(ScreenReaderNumbersTest, TheFirstWholeNumberOfALabel) {
    // Text around the digits is ignored and the first number wins, so "2 of 3" gives 2. Eleven
    // nines exceed a 32-bit int and give no number, not a cut-off one.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"LEVEL 12", 12},
        {"#3", 3},
        {"57%", 57},
        {"7", 7},
        {"", std::nullopt},
        {"LEVEL", std::nullopt},
        {"99999999999", std::nullopt},
        {"2 of 3", 2},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(ScreenReader::FirstNumber(text), number) << text;
    }
}

}  // namespace ScreenReaderTests
