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

// Every file the program keeps in the data folder parses as a whole JSON object, and no
// temporary file of a save is visible under its final name.
::testing::AssertionResult HoldsOnlyCompleteFiles(const fs::path& data) {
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
        if (entry.path().filename().string().find(".corrupt") != std::string::npos) {
            return ::testing::AssertionFailure() << entry.path() << " was kept aside";
        }
    }
    return ::testing::AssertionSuccess();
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

TEST_F(ProgramTest, DamagedPreferencesAreKeptAsideNamedOnceAndTheGameStartsFromDefaults) {
    for (const std::string& damaged :
         {std::string("{\"SoundVolume\": 0.5,"), std::string("[1, 2]"), std::string(300, '[')}) {
        fs::remove_all(data);
        fs::create_directories(data);
        WriteText(data / "prefs.json", damaged);
        const auto run = ProgramProcess::Run(Arguments({"--frames", "5"}));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(CountOccurrences(run.err, "kept aside as '" + (data / "prefs.json.corrupt").string() + "'"),
                  1)
            << run.err;
        EXPECT_EQ(ReadText(data / "prefs.json.corrupt"), damaged);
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
    // The host says it once; the player-state store names what it could not save at exit.
    EXPECT_EQ(LinesWith(run.err, "zelvane: cannot save in the data folder"), 1) << run.err;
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
    EXPECT_EQ(LinesWith(run.err, "zelvane: cannot save in the data folder"), 1) << run.err;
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

// The program killed at random moments never leaves a damaged file: each following start
// reads a complete state and keeps nothing aside.
TEST_F(ProgramTest, KilledAtRandomMomentsTheNextStartReadsACompleteState) {
    std::mt19937 random(27);
    std::uniform_int_distribution<int> delayMs(0, 600);
    constexpr int kKills = 50;
    for (int kill = 0; kill < kKills; ++kill) {
        {
            ProgramProcess program(Arguments({"--frames", "100000000"}));
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
            program.Signal(SIGKILL);
            program.Wait(30);
        }
        ASSERT_TRUE(HoldsOnlyCompleteFiles(data)) << "after kill " << kill;
    }
    const auto run = ProgramProcess::Run(Arguments({"--frames", "1"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("kept aside"), std::string::npos) << run.err;
    EXPECT_TRUE(HoldsOnlyCompleteFiles(data));
}

}  // namespace ProgramTests
