/*
 * Exercises whole-file text storage on real files under the data path of a per-test TestEngine.
 * The tests write through WriteAllTextAtomic and read back with ReadAllText, and several compare a
 * sorted directory listing so that a leftover temporary shows up as an extra name. Failures are
 * provoked with ordinary folders placed where a file has to go, and must surface as IOException.
 */
#include "engine/Storage/File.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Storage/IOException.h"
#include "tests/support/TestEngine.h"

namespace FileTests {

namespace fs = std::filesystem;
using Engine::File;

class FileTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (engine.DataPath() / name).string(); }
    // Every file in the folder, to catch temporary files left behind.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(engine.DataPath())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no defined order, so the names are sorted to let tests compare
        // against a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    Testing::TestEngine engine;
};

TEST_F(FileTest, AtomicWriteCreatesAndReplacesWithoutLeavingTemporaries) {
    const auto path = PathOf("PlayerState.json");
    File::WriteAllTextAtomic(path, "{}");
    EXPECT_EQ(File::ReadAllText(path), "{}");
    // The length of 15 counts 12 characters of JSON, the newline, a NUL and the x. Without it the
    // string would end at the NUL and embedded zero bytes would go untested.
    File::WriteAllTextAtomic(path, std::string("{\"coins\":12}\n\0x", 15));
    EXPECT_EQ(File::ReadAllText(path), std::string("{\"coins\":12}\n\0x", 15));
    EXPECT_EQ(Listing(), std::vector<std::string>{"PlayerState.json"});
}

TEST_F(FileTest, AFailedAtomicWriteThrowsAndLeavesTheOldFile) {
    const auto path = PathOf("prefs.json");
    File::WriteAllTextAtomic(path, "old");
    // A folder where the temporary file goes makes the write fail before the rename.
    fs::create_directory(File::TemporaryPathFor(path));
    try {
        File::WriteAllTextAtomic(path, "new");
        FAIL() << "no error";
    } catch (const Engine::IOException& error) {
        // The message has to contain the path the caller passed.
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    EXPECT_EQ(File::ReadAllText(path), "old");
}

TEST_F(FileTest, LongNamesAndLeftoverTemporariesDoNotBlockWrites) {
    // A name of 250 characters fits the usual 255-byte limit, but a leading dot and .tmp already
    // bring it to 255 before any pid is added, so the plain naming pattern cannot serve here.
    const std::string name(250, 'p');
    File::WriteAllTextAtomic(PathOf(name), "long");
    EXPECT_EQ(File::ReadAllText(PathOf(name)), "long");

    const auto path = PathOf("state.json");
    { std::ofstream(File::TemporaryPathFor(path)) << "left by a crash, longer than the new text"; }
    // The leftover is longer than "new", so a write that did not truncate it would leave its tail
    // in the result.
    File::WriteAllTextAtomic(path, "new");
    EXPECT_EQ(File::ReadAllText(path), "new");
    EXPECT_EQ(Listing(), (std::vector<std::string>{name, "state.json"}));
}

TEST_F(FileTest, AFailedRenameRemovesTheTemporaryFile) {
    // A folder in the file's place cannot be replaced by a file.
    const auto path = PathOf("taken");
    fs::create_directory(path);
    EXPECT_THROW(File::WriteAllTextAtomic(path, "text"), Engine::IOException);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(Listing(), std::vector<std::string>{"taken"});
}

TEST_F(FileTest, StaleTemporariesOfAFileAreRemovedAndOthersLeftAlone) {
    // A process that has ended, as a write killed half way leaves its temporary behind.
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    // The child leaves through _exit so that it runs none of the test program's exit handlers.
    if (ended == 0) {
        ::_exit(0);
    }
    ::waitpid(ended, nullptr, 0);
    // waitpid has reaped the child, so its pid no longer names even a zombie, which a signal probe
    // would still find.
    const std::string dead = std::to_string(ended);
    for (const std::string& name :
         {".state.json." + dead + ".tmp", ".state.json." + std::to_string(::getpid()) + ".tmp",
          std::string(".state.json.1.tmp"), std::string(".state.json.x1.tmp"), ".other.json." + dead + ".tmp",
          std::string("state.json")}) {
        std::ofstream(PathOf(name)) << "x";
    }
    // Two of the six files go: the one with the ended pid and the one with this process's own pid,
    // which counts as stale too.
    File::RemoveStaleTemporaries(PathOf("state.json"));
    // pid 1 runs; the others are not this file's temporaries.
    EXPECT_EQ(Listing(), (std::vector<std::string>{".other.json." + dead + ".tmp", ".state.json.1.tmp",
                                                   ".state.json.x1.tmp", "state.json"}));
}

TEST_F(FileTest, ReadExistsMoveAndDelete) {
    const auto a = PathOf("a.txt");
    const auto b = PathOf("b.txt");
    EXPECT_FALSE(File::Exists(a));
    EXPECT_THROW(File::ReadAllText(a), Engine::IOException);
    // A folder can be opened as a stream on Linux and fails only when read, so this case differs
    // from the missing file above.
    EXPECT_THROW(File::ReadAllText(engine.DataPath().string()), Engine::IOException);
    File::WriteAllTextAtomic(a, "A");
    File::Move(a, b);
    EXPECT_FALSE(File::Exists(a));
    EXPECT_EQ(File::ReadAllText(b), "A");
    // The first move took a away, so the source no longer exists.
    EXPECT_THROW(File::Move(a, b), Engine::IOException);
    File::Delete(b);
    EXPECT_FALSE(File::Exists(b));
    EXPECT_NO_THROW(File::Delete(b));  // already gone
}

TEST_F(FileTest, WritingIntoAMissingFolderFailsClearly) {
    // Parent folders are not created on the way.
    EXPECT_THROW(File::WriteAllTextAtomic(PathOf("missing/file.txt"), "x"), Engine::IOException);
}

}  // namespace FileTests
