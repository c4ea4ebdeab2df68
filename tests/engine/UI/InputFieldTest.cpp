/*
 * Checks how an input field filters its text, gains and loses focus, and reports the end of an
 * edit. The first test sets text directly and reads it back from both the field and its label. The
 * others place the field on a canvas, start and end editing there, and watch what the end-edit
 * listeners receive or do.
 */
#include "engine/UI/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input/Input.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"
#include "tests/support/UiTestWorld.h"

namespace Engine {
namespace {

using Testing::UiTestWorld;

TEST(InputFieldTest, IntegerContentKeepsDigitsAfterOneLeadingMinus) {
    Testing::TestEngine engine;
    auto object = SceneObject::Create("Level");
    auto* field = object->AddComponent<InputField>();
    auto* label = SceneObject::Create("Label", &object->transform())->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetText(" 12a3 ");
    EXPECT_EQ(field->text(), " 12a3 ");  // standard text is kept as typed

    // The filter also runs over text already held: " 12a3 " loses its spaces and its letter and
    // becomes "123".
    field->SetContentType(InputField::ContentType::IntegerNumber);
    EXPECT_EQ(field->text(), "123");
    struct Case {
        const char* typed;
        const char* kept;
    };
    // A minus counts only in front, so "2-7" gives "27" and "--5" keeps one of its two.
    for (const Case& c :
         {Case{"-27", "-27"}, Case{"2-7", "27"}, Case{"--5", "-5"}, Case{"x", ""}, Case{"", ""}}) {
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        EXPECT_EQ(label->text(), c.kept) << c.typed;
    }
}

TEST(InputFieldTest, EditingStartsOnAClickAndEndsOnReturnWithTheText) {
    UiTestWorld ui;
    SceneObject* object = UiTestWorld::Element("Level", *ui.canvas, 0, 0, 300, 80);
    auto* field = object->AddComponent<InputField>();
    std::vector<std::string> ended;
    field->onEndEdit().AddListener([&](const std::string& text) { ended.push_back(text); });

    object->AddComponent<CanvasGroup>()->SetInteractable(false);
    ui.Tap({10, 10});
    EXPECT_FALSE(field->isFocused());
    object->GetComponent<CanvasGroup>()->SetInteractable(true);
    ui.Tap({10, 10});
    EXPECT_TRUE(field->isFocused());

    field->SetText("7");
    // The field reacts to the key during the next frame, so focus is checked after RunFrames.
    Input::TapKey(KeyCode::Return);
    ui.engine.RunFrames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"7"}));

    field->DeactivateInputField();  // not editing: nothing to end
    EXPECT_EQ(ended.size(), 1U);
}

TEST(InputFieldTest, AnEndEditListenerMayDestroyTheField) {
    UiTestWorld ui;
    SceneObject* object = UiTestWorld::Element("Level", *ui.canvas, 0, 0, 300, 80);
    auto* field = object->AddComponent<InputField>();
    // The object goes away while DeactivateInputField is still running on it, so that method must
    // not touch the field after raising the event. The final check goes through the canvas because
    // both raw pointers dangle by then.
    field->onEndEdit().AddListener([&](const std::string&) { DestroyImmediate(object); });
    field->ActivateInputField();
    field->DeactivateInputField();
    ui.engine.RunFrames(1);
    EXPECT_EQ(ui.canvas->transform().childCount(), 0);
}

}  // namespace
}  // namespace Engine
