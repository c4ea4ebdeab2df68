/*
 * Checks the static Application state: quitting, pause, focus and settable flags. Each change is
 * reported both to callbacks added on Application and to hooks on components, and a call that
 * changes nothing is not reported. The state belongs to the world that a TestEngine sets up, so
 * every test creates its own engine and the flags return to their defaults with the next one.
 */
#include "engine/Loop/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using Engine::Application;

class PauseListener : public Engine::Component {
public:
    std::vector<std::string> calls;

protected:
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};

TEST(ApplicationTest, QuitAsksEveryWantsToQuitHandlerAndAnyMayRefuse) {
    TestEngine engine;
    auto* listener = Engine::SceneObject::Create("listener")->AddComponent<PauseListener>();
    int asked = 0;
    int quitting = 0;
    bool allow = false;
    // The comma operator counts the call first and then returns the answer, so asked grows even
    // when the handler refuses.
    Application::AddWantsToQuit([&] { return ++asked, allow; });
    Application::AddWantsToQuit([&] { return ++asked, true; });
    Application::AddQuitting([&] { ++quitting; });

    EXPECT_FALSE(Application::Quit());
    // The second handler is asked although the first has already refused, so a refusal does not
    // cut the round short.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_EQ(quitting, 0);

    allow = true;
    EXPECT_TRUE(Application::Quit());
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_TRUE(Application::Quit());  // once quitting, nothing more is raised
    EXPECT_EQ(quitting, 1);
    // The refused attempt sent no quit notice, and the repeated call after success sent no second
    // one.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"quit"}));
}

TEST(ApplicationTest, PauseAndFocusNotifyOnlyOnAChange) {
    TestEngine engine;
    auto* listener = Engine::SceneObject::Create("listener")->AddComponent<PauseListener>();
    std::vector<bool> pauses;
    const auto handle = Application::AddPause([&](bool paused) { pauses.push_back(paused); });

    Application::SimulatePause(true);
    Application::SimulatePause(true);
    Application::SimulateFocus(false);
    Application::SimulatePause(false);
    // This detaches the callback alone. The last pause still reaches the component, which is why
    // its list has one more entry than a true, false sequence would give.
    Application::RemovePause(handle);
    Application::SimulatePause(true);

    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"pause", "blur", "resume", "pause"}));
    EXPECT_TRUE(Application::isPaused());
}

// A component with no per-frame hook leaves the frame passes' list after the first frames;
// the application's notices still reach it, and skip disabled ones.
TEST(ApplicationTest, NoticesReachComponentsWithoutFrameHooksAfterFramesRan) {
    TestEngine engine;
    auto kept = Engine::SceneObject::Create("kept");
    // One listener is made persistent and another stays an ordinary scene object, so the notices
    // have to cover both kinds.
    Engine::SceneManager::DontDestroyOnLoad(*kept);
    auto* persistent = kept->AddComponent<PauseListener>();
    auto* local = Engine::SceneObject::Create("local")->AddComponent<PauseListener>();
    auto* disabled = Engine::SceneObject::Create("disabled")->AddComponent<PauseListener>();
    disabled->SetEnabled(false);
    engine.RunFrames(3);

    Application::SimulatePause(true);
    Application::SimulateFocus(false);
    EXPECT_TRUE(Application::Quit());

    const std::vector<std::string> all{"pause", "blur", "quit"};
    EXPECT_EQ(persistent->calls, all);
    EXPECT_EQ(local->calls, all);
    EXPECT_TRUE(disabled->calls.empty());
}

TEST(ApplicationTest, FlagsAreSettableAndResetWithTheWorld) {
    {
        TestEngine engine;
        EXPECT_TRUE(Application::isPlaying());
        EXPECT_EQ(Application::version(), "0.1.0");
        EXPECT_EQ(Application::targetFrameRate(), -1);
        EXPECT_TRUE(std::filesystem::is_directory(Application::persistentDataPath()));
        Application::SetIsEditor(true);
        Application::SetVersion("2.3.4");
        Application::SetTargetFrameRate(60);
        // With no handler to refuse, this quits at once and leaves the quitting flag set, which
        // the next engine must clear.
        Application::Quit();
        EXPECT_TRUE(Application::isEditor());
        EXPECT_EQ(Application::targetFrameRate(), 60);
    }
    // No engine exists at this point, so the application does not count as playing.
    EXPECT_FALSE(Application::isPlaying());
    TestEngine engine;
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_EQ(Application::version(), "0.1.0");
}

TEST(ApplicationTest, TestEngineRemovesItsDataFolder) {
    std::filesystem::path folder;
    {
        TestEngine engine;
        // The path is copied out because the engine is gone by the time the folder is checked.
        folder = engine.DataPath();
        // A nested folder means that removing an empty directory would not do; the cleanup has to
        // take the contents too.
        std::filesystem::create_directories(folder / "sub");
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace Testing
