/*
 * Options are changed from two sides, through their own setters and through the debug registry
 * that the panel reads, and both must see the same values. The tests also follow the current
 * instance from its creation on the first scene load to its reset, and the removal of the save
 * file with the event that comes after it. The current instance and the remove event are static,
 * so the fixture clears them after each test.
 */
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Debug/DebugOptionsRegistry.h"
#include "engine/Loop/Application.h"
#include "engine/Scene/SceneManager.h"
#include "tests/support/TestEngine.h"

namespace {

class DebugPanelOptionsTest : public ::testing::Test {
protected:
    // Runs before the engine member is destroyed. Listeners left on the static event would hold
    // references to locals of a finished test.
    void TearDown() override {
        DebugPanelOptions::ResetCurrent();
        DebugPanelOptions::OnRemoveSaveClicked().Clear();
    }
    Testing::TestEngine _engine;
};

TEST_F(DebugPanelOptionsTest, EverySetNotifiesBothEventsAlsoWithTheSameValue) {
    DebugPanelOptions options;
    std::vector<std::string> names;
    auto a = options.PropertyChanged().Add([&](DebugPanelOptions& sender, const std::string& name) {
        EXPECT_EQ(&sender, &options);
        names.push_back(name);
    });
    auto b = options.InterfacePropertyChangedEventHandler().Add(
        [&](DebugPanelOptions&, const DebugPanelOptions::PropertyChangedEventArgs& args) {
            names.push_back("args:" + args.PropertyName);
        });
    options.SetPlayerConfigMaxSpeed(250.0f);
    options.SetPlayerConfigMaxSpeed(250.0f);
    options.SetPlayerSpeed(12.0f);
    EXPECT_FLOAT_EQ(options.PlayerConfigMaxSpeed(), 250.0f);
    // Three sets give six entries: the repeated 250 is reported again, and within each set the
    // plain event comes before the one with arguments.
    EXPECT_EQ(names, (std::vector<std::string>{"PlayerConfigMaxSpeed", "args:PlayerConfigMaxSpeed",
                                               "PlayerConfigMaxSpeed", "args:PlayerConfigMaxSpeed",
                                               "PlayerSpeed", "args:PlayerSpeed"}));
}

TEST_F(DebugPanelOptionsTest, TheCurrentOptionsAppearInThePanelByCategory) {
    EXPECT_EQ(DebugPanelOptions::Current(), nullptr);
    // A builder that does nothing lets scenes load by name without content.
    Engine::SceneManager::SetSceneBuilder([](auto&&...) {});
    DebugPanelOptions::CreateCurrentOnFirstSceneLoaded();
    // The call above only arranges the creation; nothing exists until a scene has loaded.
    EXPECT_EQ(DebugPanelOptions::Current(), nullptr);
    Engine::SceneManager::LoadScene("First");
    DebugPanelOptions* options = DebugPanelOptions::Current();
    ASSERT_NE(options, nullptr);
    Engine::SceneManager::LoadScene("Second");
    EXPECT_EQ(DebugPanelOptions::Current(), options) << "created once";

    EXPECT_EQ(Engine::DebugOptionsRegistry::Categories(),
              (std::vector<std::string>{"Player", "PlayerConfig", "Remove Save"}));
    EXPECT_EQ(Engine::DebugOptionsRegistry::OptionsIn("Player").size(), 7u);
    EXPECT_EQ(Engine::DebugOptionsRegistry::OptionsIn("PlayerConfig").size(), 6u);

    options->SetPlayerMaxSpeed(80.0f);
    EXPECT_EQ(Engine::DebugOptionsRegistry::GetValue("Player", "PlayerMaxSpeed"), 80.0f);
    EXPECT_FALSE(Engine::DebugOptionsRegistry::SetValue("Player", "PlayerMaxSpeed", 1.0f))
        << "read-outs are read-only";
    // A write through the registry must reach the object itself, which the next line reads back
    // through its own getter.
    EXPECT_TRUE(Engine::DebugOptionsRegistry::SetValue("PlayerConfig", "PlayerConfigMaxSpeed", 250.0f));
    EXPECT_FLOAT_EQ(options->PlayerConfigMaxSpeed(), 250.0f);

    // Resetting must also take the options out of the registry, or the panel would list entries of
    // an object that is gone.
    DebugPanelOptions::ResetCurrent();
    EXPECT_TRUE(Engine::DebugOptionsRegistry::Categories().empty());
}

TEST_F(DebugPanelOptionsTest, RemoveSaveDeletesThePlayerStateFileThenRaisesItsEvent) {
    const std::string file = Engine::Application::persistentDataPath() + "/PlayerState.json";
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before it is removed.
    std::ofstream(file) << "{}";
    int raised = 0;
    auto subscription = DebugPanelOptions::OnRemoveSaveClicked().Add([&] {
        // Opening for reading fails once the file is gone, which makes the stream not good.
        EXPECT_FALSE(std::ifstream(file).good()) << "the file is gone before listeners run";
        ++raised;
    });
    DebugPanelOptions& options = DebugPanelOptions::CreateCurrent();
    EXPECT_TRUE(Engine::DebugOptionsRegistry::Invoke("Remove Save", "RemoveSave"));
    EXPECT_EQ(raised, 1);
    // Called directly this time, with the file already deleted by the first call.
    options.RemoveSave();
    EXPECT_EQ(raised, 2) << "a missing file is no error and the event is still raised";
}

}  // namespace
