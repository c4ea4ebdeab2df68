/*
 * Checks that a slider keeps its value inside its range, reports changes and draws them through a
 * fill rectangle. The fixture connects a fill and a listener that records raised values. Tests
 * then set values or range limits and compare the stored value, the fill's right anchor and the
 * record.
 */
#include "engine/UI/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Slider;

class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        object = SceneObject::Create("Slider");
        slider = object->AddComponent<Slider>();
        fillObject = SceneObject::Create("Fill", &object->transform());
        fill = fillObject->AddComponent<RectTransform>();
        slider->SetFillRect(fill);
        slider->onValueChanged().Add([this](float value) { raised.push_back(value); });
    }

    Testing::TestEngine engine;
    std::shared_ptr<SceneObject> object;
    std::shared_ptr<SceneObject> fillObject;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> raised;
};

TEST_F(SliderTest, ValuesAreClampedIntoTheRangeAndRaisedOnlyWhenTheyChange) {
    struct Case {
        float set;
        float stored;
    };
    // The cases run in order on one slider. NAN is stored as 0, which the slider already holds
    // after -1, so four calls raise three events.
    for (const Case& c : {Case{0.25f, 0.25f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{NAN, 0.0f}}) {
        SCOPED_TRACE(c.set);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.stored);
        EXPECT_EQ(fill->anchorMax().x, c.stored);
    }
    EXPECT_EQ(raised, (std::vector<float>{0.25f, 1.0f, 0.0f}));
    // Skipping the event must not skip the drawing: the fill still moves to 0.5.
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_EQ(fill->anchorMax().x, 0.5f);
}

TEST_F(SliderTest, RangeAndWholeNumbersShapeTheValueAndTheFill) {
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    // 2.6 rounds to 3, which is 0.3 of the range from 0 to 10.
    slider->SetValue(2.6f);
    EXPECT_EQ(slider->value(), 3.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    slider->SetMaxValue(2.0f);  // a narrower range clamps the value again
    EXPECT_EQ(slider->value(), 2.0f);
    // Both limits are now 2. The empty range gives a normalized value of 0 rather than a division
    // by zero.
    slider->SetMinValue(2.0f);
    EXPECT_EQ(slider->normalizedValue(), 0.0f);
}

}  // namespace
