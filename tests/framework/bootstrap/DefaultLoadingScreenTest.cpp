/*
 * Runs the same two tests against three loading screen prefabs and judges them by what their texts
 * and slider show. The fixture's constructor switches to the located content folder, instantiates
 * the prefab named by the test parameter and looks up the widgets by object name; its destructor
 * puts the previous folder back. The tests then drive the screen through its Report overloads,
 * Close and Open.
 */
#include "framework/bootstrap/DefaultLoadingScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/Resources.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Bootstrap::DefaultLoadingScreen;

// One of the built-in screens, instantiated, with its two texts and slider.
class DefaultLoadingScreenTest : public ::testing::TestWithParam<const char*> {
protected:
    DefaultLoadingScreenTest() : _previousContent(Engine::ContentFolder::Current()) {
        Engine::ContentFolder::Set(Engine::ContentFolder::Locate());
        auto prefab = Engine::Resources::LoadPrefab(GetParam());
        EXPECT_NE(prefab, nullptr);
        instance = Engine::Instantiate(*prefab);
        screen = instance->GetComponentInChildren<DefaultLoadingScreen>(true);
        EXPECT_NE(screen, nullptr);
        percents = Find("PercentsText")->GetComponent<Engine::Text>();
        message = Find("MessageText")->GetComponent<Engine::Text>();
        slider = Find("Slider")->GetComponent<Engine::Slider>();
    }
    ~DefaultLoadingScreenTest() override { Engine::ContentFolder::Set(_previousContent); }

    // Walks the transforms under the instance and returns the first object with that name. A miss
    // records a test failure and returns the root, so the GetComponent call chained onto the
    // result still has an object to work on.
    Engine::SceneObject* Find(const std::string& name) const {
        for (auto* text : instance->GetComponentsInChildren<Engine::Transform>(true)) {
            if (text->sceneObject().name() == name) {
                return &text->sceneObject();
            }
        }
        ADD_FAILURE() << "no object " << name;
        return instance.get();
    }

    // Declared first, so the engine exists before the content folder is read into _previousContent
    // and outlives the instance.
    Testing::TestEngine engine;
    std::string _previousContent;
    std::shared_ptr<Engine::SceneObject> instance;
    DefaultLoadingScreen* screen = nullptr;
    Engine::Text* percents = nullptr;
    Engine::Text* message = nullptr;
    Engine::Slider* slider = nullptr;
};

TEST_P(DefaultLoadingScreenTest, ShowsTheRawValueAndTheMessage) {
    struct Case {
        float value;
        const char* text;
        float sliderValue;
    };
    // These floats are exact in binary, so the slider can be compared with plain equality. The
    // text carries no padding: 1.0f shows as "1".
    for (const Case& c : {Case{0.0f, "0", 0.0f}, Case{0.25f, "0.25", 0.25f}, Case{1.0f, "1", 1.0f},
                          Case{1.5f, "1.5", 1.0f}}) {
        SCOPED_TRACE(c.text);
        screen->Report(c.value);
        EXPECT_EQ(percents->text(), c.text);
        EXPECT_EQ(slider->value(), c.sliderValue);  // the slider keeps to its range; the text does not
    }
    screen->Report("");
    EXPECT_EQ(message->text(), "Message: ");
    // The loop left "1.5" in the text, so finding "1" afterwards proves that this overload updates
    // the value as well as the message.
    screen->Report(1.0f, "Loading audio");
    EXPECT_EQ(message->text(), "Message: Loading audio");
    EXPECT_EQ(percents->text(), "1");
}

TEST_P(DefaultLoadingScreenTest, CloseThenOpenShowsTheScreenAgainWithItsTexts) {
    screen->Report(0.5f, "half");
    // The returned task is already complete, so no frames have to be run before looking at the
    // screen.
    EXPECT_TRUE(screen->Close().IsCompletedSuccessfully());
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_TRUE(screen->Open().IsCompletedSuccessfully());
    EXPECT_TRUE(instance->activeSelf());
    EXPECT_EQ(percents->text(), "0.5");
    EXPECT_EQ(message->text(), "Message: half");
}

INSTANTIATE_TEST_SUITE_P(BuiltInScreens, DefaultLoadingScreenTest,
                         ::testing::Values("DefaultReleaseLoadingScreen", "DefaultDebugLoadingScreen",
                                           "DebugLoadingScreen"));

}  // namespace
