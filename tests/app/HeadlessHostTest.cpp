/*
 * Runs the headless host inside the test process and judges it by its exit code, its two output
 * streams and the files it leaves behind. Each test gets a fresh temporary folder, which holds the
 * data folder and, where content must be broken, a copy of the real content. Success and help exit
 * with 0, bad options and unusable content with 2. Because the host shares the process with the
 * tests, global state such as the current debug options and the environment has to be reset or
 * restored by the test that touches it.
 */
#include "app/HeadlessHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Assets/ContentFolder.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Storage/File.h"
#include "engine/Storage/Prefs.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"
#include "tests/support/ConsoleCapture.h"

namespace HeadlessHostTests {

namespace fs = std::filesystem;
using App::HeadlessHost;

class HeadlessHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/zelvane-host-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Both streams are emptied first, so after several runs in one test the text read back belongs
    // to the latest run alone.
    int Run(std::vector<std::string> arguments) {
        out.str("");
        err.str("");
        return HeadlessHost::Main(arguments, out, err);
    }
    // A copy of the real content, to break.
    fs::path CopyContent() {
        auto content = folder / "content";
        fs::copy(Engine::ContentFolder::Locate(), content, fs::copy_options::recursive);
        return content;
    }

    Testing::ConsoleCapture console;
    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(HeadlessHostTest, ANormalRunBootsTheSceneRunsTheFramesAndSummarises) {
    const auto data = (folder / "data").string();
    EXPECT_EQ(Run({"--frames", "30", "--data", data, "--seed", "5"}), 0) << err.str();
    // 30 frames giving 0.50 s means each frame simulates 1/60 s.
    EXPECT_EQ(out.str(), "zelvane: ran 30 frames, 0.50 s simulated, scene Level_001, seed 5\n")
        << "the bootstrap scene starts the game and gives way to the saved level";
    EXPECT_TRUE(err.str().empty()) << err.str();
    EXPECT_TRUE(fs::is_directory(data));
}

TEST_F(HeadlessHostTest, TheDebugOptionsExistOnceTheFirstSceneHasLoaded) {
    // Cleared before the run so that options left by an earlier test cannot satisfy the check, and
    // again afterwards so that none leak into the next test.
    DebugPanelOptions::ResetCurrent();
    EXPECT_EQ(Run({"--frames", "1", "--data", (folder / "data").string()}), 0) << err.str();
    EXPECT_NE(DebugPanelOptions::Current(), nullptr);
    DebugPanelOptions::ResetCurrent();
}

TEST_F(HeadlessHostTest, PreferencesSetDuringTheRunAreSavedAtTheEnd) {
    const auto data = folder / "data";
    fs::create_directories(data);
    Engine::File::WriteAllTextAtomic((data / "prefs.json").string(), R"({"kept": 1})");
    ASSERT_EQ(Run({"--frames", "1", "--data", data.string()}), 0) << err.str();
    // The start-up's own preferences (the session count) are added; what was there stays.
    const auto saved = Engine::JsonText::ReadFile((data / "prefs.json").string());
    EXPECT_EQ(saved["kept"], 1);
    // The prepared file holds no session count, so this first run must store 1.
    EXPECT_EQ(saved["GameInfoDataServiceSessionId"], 1);
}

TEST_F(HeadlessHostTest, BadOptionsAndBrokenContentExitWithTwo) {
    EXPECT_EQ(Run({"--bogus"}), 2);
    EXPECT_NE(err.str().find("unknown option '--bogus'"), std::string::npos) << err.str();

    EXPECT_EQ(Run({"--frames", "1", "--content", (folder / "missing").string()}), 2);
    EXPECT_NE(err.str().find("content folder not found: " + (folder / "missing").string()),
              std::string::npos);

    auto content = CopyContent();
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the host reads it.
    std::ofstream(content / "scenes" / "Bootstrap.json")
        << R"({"objects": [{"components": [{"type": "Ghost"}]}]})";
    EXPECT_EQ(Run({"--frames", "1", "--data", (folder / "data").string(), "--content", content.string()}), 2);
    EXPECT_NE(err.str().find(
                  "cannot load the Bootstrap scene: " + (content / "scenes" / "Bootstrap.json").string() +
                  ": objects[0].components[0].type: unknown component type 'Ghost'"),
              std::string::npos)
        << err.str();

    // Fixed steps outside a sane range, and a number beyond the double range.
    const std::pair<const char*, const char*> projects[] = {
        {R"({"fixedDeltaTime": -1})",
         "project.json: fixedDeltaTime: expected a fixed step of 0.001 to 0.1 seconds, found -1"},
        {R"({"fixedDeltaTime": 1e-9})", "found 1e-09"},
        {R"({"fixedDeltaTime": 10})", "found 10"},
        {R"({"fixedDeltaTime": 1e309})", "project.json: invalid JSON: number overflow parsing '1e309'"},
    };
    // The copy still contains the broken Bootstrap scene, yet the messages expected are about
    // project.json. The first three values parse and fail the range check, while 1e309 exceeds the
    // largest double (about 1.8e308) and already fails as JSON.
    for (const auto& [text, message] : projects) {
        std::ofstream(content / "project.json") << text;
        EXPECT_EQ(Run({"--content", content.string()}), 2);
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    }
}

TEST_F(HeadlessHostTest, HelpPrintsTheOptions) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("--frames N"), std::string::npos);
}

TEST_F(HeadlessHostTest, TheDefaultDataFolderFollowsXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv changes
    // the variable.
    std::string saved = old != nullptr ? old : "";
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(HeadlessHost::DefaultDataFolder(), "/xdg/zelvane-data");
    ::unsetenv("XDG_DATA_HOME");
    // Only the tail is compared, since what comes before it depends on the machine.
    EXPECT_NE(HeadlessHost::DefaultDataFolder().find(".local/share/zelvane-data"), std::string::npos);
    // A variable that was unset at the start stays unset, which differs from setting it to an
    // empty string.
    if (old != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    }
}

}  // namespace HeadlessHostTests
