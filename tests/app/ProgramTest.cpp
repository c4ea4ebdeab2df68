// The program run as a user runs it: its own process, its data folder, its exit code.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ProgramProcess.h"

#ifdef ZELVANE_HAS_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace ProgramTests {

namespace fs = std::filesystem;
using Testing::ProgramProcess;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

int CountOccurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

int LinesWith(const std::string& text, const std::string& part) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        count += line.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

// Every file the program keeps in the data folder parses as a whole JSON object, and nothing
// was kept aside as unreadable but `aside` (the file a test damaged on purpose).
::testing::AssertionResult HoldsOnlyCompleteFilesBesides(const fs::path& data, const std::string& aside) {
    // A kill before the program made its data folder leaves nothing to damage.
    if (!fs::exists(data)) {
        return ::testing::AssertionSuccess();
    }
    for (const char* name : {"prefs.json", "PlayerState.json"}) {
        const auto path = data / name;
        if (!fs::exists(path)) {
            continue;
        }
        const auto parsed = nlohmann::json::parse(ReadText(path), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            return ::testing::AssertionFailure() << path << " is damaged: '" << ReadText(path) << "'";
        }
    }
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().string().find(".corrupt") != std::string::npos &&
            entry.path().string() != aside) {
            return ::testing::AssertionFailure() << entry.path() << " was kept aside";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult HoldsOnlyCompleteFiles(const fs::path& data) {
    return HoldsOnlyCompleteFilesBesides(data, "");
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zelvane-program-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        data = folder / "data";
    }
    void TearDown() override {
        if (mounted) {
            ::umount2(data.c_str(), MNT_DETACH);
        }
        std::error_code ignored;
        fs::permissions(data, fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }

    std::vector<std::string> Arguments(std::vector<std::string> extra) const {
        std::vector<std::string> arguments{"--data", data.string(), "--seed", "7"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }

    // A small file system of its own at the data folder (root only), or false.
    bool MountOwnFileSystem(const std::string& options) {
        fs::create_directories(data);
        if (::geteuid() != 0 || ::mount("tmpfs", data.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            return false;
        }
        mounted = true;
        return true;
    }

    fs::path folder;
    fs::path data;
    bool mounted = false;
};

TEST_F(ProgramTest, TheDataFolderIsCreatedWhenMissing) {
    data = folder / "a" / "b" / "data";
    const auto run = ProgramProcess::Run(Arguments({"--frames", "5"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_FALSE(fs::exists(data / ".zelvane-write-check")) << "the write check leaves nothing behind";
    EXPECT_NE(run.out.find("ran 5 frames"), std::string::npos) << run.out;
}

// The play statistics live on an object that outlasts the bootstrap scene; they are saved at
// quit once a level has loaded, and the next run counts the next session.
TEST_F(ProgramTest, EachRunSavesItsPlayStatisticsAtQuitAndTheNextCountsOnFromThem) {
    for (const int session : {1, 2}) {
        const auto run = ProgramProcess::Run(Arguments({"--frames", "120"}));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto prefs = nlohmann::json::parse(ReadText(data / "prefs.json"));
        EXPECT_EQ(prefs.value("GameInfoDataServiceSessionId", 0), session) << prefs.dump();
        EXPECT_GT(prefs.value("GameInfoDataServiceTotalPlayTime", 0.0), 0.0) << prefs.dump();
    }
}

// A damaged player state or preferences file is renamed next to itself, the one line that says
// so names where it went, and the game starts from defaults.
TEST_F(ProgramTest, DamagedFilesAreKeptAsideNamedInOneLineAndTheGameStartsFromDefaults) {
    const std::string deep(300, '[');
    for (const char* file : {"prefs.json", "PlayerState.json"}) {
        for (const std::string& damaged :
             {std::string("{\"LevelData\": {\"LevelId\": 4},"), std::string("[1, 2]"), deep}) {
            fs::remove_all(data);
            fs::create_directories(data);
            WriteText(data / file, damaged);
            const auto run = ProgramProcess::Run(Arguments({"--frames", "5"}));
            EXPECT_EQ(run.exitCode, 0) << run.err;
            const std::string aside = (data / file).string() + ".corrupt";
            EXPECT_EQ(LinesWith(run.err, aside), 1) << file << ": " << run.err;
            EXPECT_EQ(ReadText(aside), damaged) << file;
            EXPECT_TRUE(HoldsOnlyCompleteFilesBesides(data, aside)) << file;
        }
    }
}

TEST_F(ProgramTest, AReadOnlyDataFolderIsReportedOnceAndTheGamePlaysOn) {
    fs::create_directories(data);
    WriteText(data / "prefs.json", "{\"SoundVolume\": 0.5}");
    if (::geteuid() == 0) {
        // Root writes through permission bits: a read-only file system of its own instead.
        if (!MountOwnFileSystem("size=1m")) {
            GTEST_SKIP() << "cannot mount a file system here";
        }
        WriteText(data / "prefs.json", "{\"SoundVolume\": 0.5}");
        ASSERT_EQ(::mount("tmpfs", data.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m"), 0);
    } else {
        fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const auto run = ProgramProcess::Run(Arguments({"--frames", "30"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The host says it once; nothing else of the run speaks of the folder.
    EXPECT_EQ(LinesWith(run.err, data.string()), 1) << run.err;
    EXPECT_NE(run.err.find("cannot save in the data folder '" + data.string() + "'"), std::string::npos);
    EXPECT_NE(run.err.find("playing on without saving"), std::string::npos);
    EXPECT_NE(run.out.find("ran 30 frames"), std::string::npos) << run.out;
    EXPECT_EQ(ReadText(data / "prefs.json"), "{\"SoundVolume\": 0.5}");
}

TEST_F(ProgramTest, AFullDataFolderIsReportedOnceAndTheGamePlaysOn) {
    if (!MountOwnFileSystem("size=64k")) {
        GTEST_SKIP() << "a full file system needs root and mount";
    }
    {
        std::ofstream filler(data / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && filler; ++i) {
            filler << block;
        }
    }
    const auto run = ProgramProcess::Run(Arguments({"--frames", "30"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LinesWith(run.err, data.string()), 1) << run.err;
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("ran 30 frames"), std::string::npos) << run.out;
}

TEST_F(ProgramTest, SigintAndSigtermQuitCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        ProgramProcess program(Arguments({"--frames", "100000000"}));
        // Let it start up and run frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        program.Signal(signal);
        const auto run = program.Wait(60);
        EXPECT_TRUE(run.exited) << "signal " << run.signal;
        EXPECT_EQ(run.exitCode, 128 + signal) << run.err;
        EXPECT_NE(run.err.find(signal == SIGINT ? "SIGINT received: quitting" : "SIGTERM received: quitting"),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.out.find("zelvane: ran "), std::string::npos) << run.out;
        EXPECT_TRUE(HoldsOnlyCompleteFiles(data));
    }
}

// The summary from its first line on: what a run of the same seed on the same state repeats.
std::string SummaryOf(const std::string& out) {
    const auto at = out.find("zelvane: autoplay, seed");
    return at == std::string::npos ? "" : out.substr(at);
}

int SavedLevel(const fs::path& data) {
    const auto state = nlohmann::json::parse(ReadText(data / "PlayerState.json"), nullptr, false);
    return state.is_object() && state.contains("LevelData") ? state["LevelData"].value("LevelId", 0) : 0;
}

TEST_F(ProgramTest, AutoplayPlaysThreeLevelsAndTheNextRunGoesOnFromTheFourth) {
    const auto first = ProgramProcess::Run(Arguments({"--autoplay", "--levels", "3"}), 600);
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    const std::string summary = SummaryOf(first.out);
    for (const char* level : {"\n      1  ", "\n      2  ", "\n      3  "}) {
        EXPECT_NE(summary.find(level), std::string::npos) << summary;
    }
    EXPECT_NE(summary.find("3 levels of 3 finished"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("gave up"), std::string::npos) << summary;
    EXPECT_EQ(CountOccurrences(first.out, "autoplay: level "), 3) << first.out;
    EXPECT_EQ(SavedLevel(data), 4);

    const auto second = ProgramProcess::Run(Arguments({"--autoplay", "--levels", "1", "--quiet"}), 600);
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_NE(second.out.find("\n      4  "), std::string::npos) << second.out;
    EXPECT_EQ(second.out, SummaryOf(second.out)) << "--quiet prints only the summary";
    EXPECT_EQ(second.err, "");
    EXPECT_EQ(SavedLevel(data), 5);

    // The same seed from the same (empty) data folder state plays the same game.
    data = folder / "again";
    const auto again = ProgramProcess::Run(Arguments({"--autoplay", "--levels", "3"}), 600);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(SummaryOf(again.out), summary);
}

// The program killed at random moments while it autoplays (saving the player state as each
// level ends) never leaves a damaged file: each following start reads a complete state, keeps
// nothing aside, and the levels played before the kills stay played.
TEST_F(ProgramTest, KilledAtRandomMomentsTheNextStartReadsACompleteState) {
    std::mt19937 random(27);
    // From the start-up to several levels in: kills land in loads, races and saves.
    std::uniform_int_distribution<int> delayMs(0, 1200);
    constexpr int kKills = 50;
    for (int kill = 0; kill < kKills; ++kill) {
        ProgramProcess program(Arguments({"--autoplay", "--levels", "1000"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        program.Signal(SIGKILL);
        const auto run = program.Wait(30);
        EXPECT_EQ(run.signal, SIGKILL) << "kill " << kill << " came after the end: " << run.out;
        EXPECT_EQ(run.err.find("could not be read"), std::string::npos)
            << "start " << kill << ": " << run.err;
        EXPECT_EQ(run.err.find("kept aside"), std::string::npos) << "start " << kill << ": " << run.err;
        ASSERT_TRUE(HoldsOnlyCompleteFiles(data)) << "after kill " << kill;
    }
#ifndef __SANITIZE_ADDRESS__
    // Under the sanitizers a level takes longer than the longest run between two kills.
    EXPECT_GT(SavedLevel(data), 1) << "levels finished between the kills were saved";
#endif
    const auto run = ProgramProcess::Run(Arguments({"--autoplay", "--levels", "1", "--quiet"}), 600);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(HoldsOnlyCompleteFiles(data));
}

TEST_F(ProgramTest, SigtermDuringARaceQuitsCleanlyWithTheFinishedLevelsSaved) {
    ProgramProcess program(Arguments({"--autoplay", "--levels", "1000"}));
    ASSERT_TRUE(program.WaitForOutput("autoplay: level 2 finished", 300)) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    program.Signal(SIGTERM);
    const auto run = program.Wait(60);
    EXPECT_EQ(run.exitCode, 128 + SIGTERM) << run.err;
    EXPECT_NE(run.err.find("SIGTERM received: quitting"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("zelvane: autoplay, seed 7"), std::string::npos) << run.out;
    EXPECT_GE(SavedLevel(data), 3);
    EXPECT_TRUE(HoldsOnlyCompleteFiles(data));
}

#if defined(ZELVANE_HAS_SDL2) && defined(ZELVANE_HAS_X11)

// The X display the program's window is on, seen as a window manager sees it: the top-level
// windows by title, and the close request a window manager sends when the user closes one.
class XDisplay {
public:
    XDisplay() : _display(::XOpenDisplay(nullptr)) {}
    ~XDisplay() {
        if (_display != nullptr) {
            ::XCloseDisplay(_display);
        }
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool IsOpen() const { return _display != nullptr; }

    // The titles of the top-level windows, with their windows.
    std::vector<std::pair<std::string, Window>> Titles() {
        std::vector<std::pair<std::string, Window>> titles;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (::XQueryTree(_display, DefaultRootWindow(_display), &root, &parent, &children, &count) == 0) {
            return titles;
        }
        for (unsigned int i = 0; i < count; ++i) {
            titles.emplace_back(Title(children[i]), children[i]);
        }
        if (children != nullptr) {
            ::XFree(children);
        }
        return titles;
    }

    // The window titled `title`, waiting at most `seconds` for it (0: not found).
    Window WaitForTitle(const std::string& title, double seconds, std::vector<std::string>* seen = nullptr) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            for (const auto& [shown, window] : Titles()) {
                if (seen != nullptr && !shown.empty() && (seen->empty() || seen->back() != shown)) {
                    seen->push_back(shown);
                }
                if (shown == title) {
                    return window;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return 0;
    }

    // WM_DELETE_WINDOW, as the window's close button asks through a window manager.
    void RequestClose(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = ::XInternAtom(_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(::XInternAtom(_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        ::XSendEvent(_display, window, False, NoEventMask, &event);
        ::XFlush(_display);
    }

private:
    std::string Title(Window window) {
        Atom type = 0;
        int format = 0;
        unsigned long length = 0;
        unsigned long after = 0;
        unsigned char* value = nullptr;
        const Atom name = ::XInternAtom(_display, "_NET_WM_NAME", False);
        if (::XGetWindowProperty(_display, window, name, 0, 1024, False, AnyPropertyType, &type, &format,
                                 &length, &after, &value) != Success ||
            value == nullptr) {
            return "";
        }
        std::string title(reinterpret_cast<const char*>(value), length);
        ::XFree(value);
        return title;
    }

    Display* _display;
};

// The program in its window on the display the tests run under (CI: Xvfb); skipped without one.
class WindowProgramTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (std::getenv("DISPLAY") == nullptr || !display.IsOpen()) {
            GTEST_SKIP() << "no X display here";
        }
    }

    XDisplay display;
};

// The driver plays in the window as it does headless, on the wall clock; the title follows
// the level from the first lobby to the next.
TEST_F(WindowProgramTest, AutoplayFinishesLevelsInTheWindowAndTheTitleFollowsTheLevel) {
    ProgramProcess program(Arguments({"--window", "--autoplay", "--levels", "2"}));
    std::vector<std::string> titles;
    EXPECT_NE(display.WaitForTitle("Zelvane - Level 2", 400, &titles), 0u) << program.Output();
    const auto run = program.Wait(400);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Before the first lobby the title is the bare name.
    std::erase(titles, "Zelvane");
    EXPECT_EQ(titles, (std::vector<std::string>{"Zelvane - Level 1", "Zelvane - Level 2"}));
    const auto at = run.out.find("zelvane: autoplay in the window, seed 7, ");
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string summary = run.out.substr(at);
    EXPECT_NE(summary.find("\n      1  "), std::string::npos) << summary;
    EXPECT_NE(summary.find("\n      2  "), std::string::npos) << summary;
    EXPECT_NE(summary.find("2 levels of 2 finished"), std::string::npos) << summary;
    EXPECT_EQ(SavedLevel(data), 3);
    EXPECT_TRUE(HoldsOnlyCompleteFiles(data));
}

// Played by hand: closing the window, or SIGTERM, quits the game the normal way (quit
// notifications, pending saves written, the summary line) and exits as a run's end.
TEST_F(WindowProgramTest, ClosingTheWindowQuitsWithThePlayerStateWritten) {
    for (const bool close : {true, false}) {
        fs::remove_all(data);
        ProgramProcess program(Arguments({"--window"}));
        const Window window = display.WaitForTitle("Zelvane - Level 1", 120);
        ASSERT_NE(window, 0u) << program.Output();
        if (close) {
            display.RequestClose(window);
        } else {
            program.Signal(SIGTERM);
        }
        const auto run = program.Wait(60);
        EXPECT_EQ(run.exitCode, close ? 0 : 128 + SIGTERM) << run.err;
        EXPECT_NE(run.out.find("frames in the window"), std::string::npos) << run.out;
        EXPECT_TRUE(fs::exists(data / "prefs.json"));
        EXPECT_TRUE(HoldsOnlyCompleteFiles(data));
        EXPECT_EQ(SavedLevel(data), 1);
    }
}

#endif

}  // namespace ProgramTests
