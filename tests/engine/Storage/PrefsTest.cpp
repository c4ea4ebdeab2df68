/*
 * Checks a static key-value store that keeps typed values in memory and writes them as JSON to one
 * file in the persistent data folder when Save is called. Because the store is shared by the whole
 * process, the tests imitate a restart by switching the data folder away and back, which drops
 * unsaved values and makes the next access read the file again. The remaining cases cover folder
 * changes, a read-only folder, type mismatches and files that cannot be parsed.
 */
#include "engine/Storage/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Loop/Application.h"
#include "engine/Storage/File.h"
#include "tests/support/TestEngine.h"

namespace PrefsTests {

namespace fs = std::filesystem;
using Engine::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    std::string PrefsFile() const { return (engine.DataPath() / Prefs::kFileName).string(); }
    // Makes Prefs read the folder afresh, as the next run of the program would.
    void Reload() {
        // The path change alone is not enough: HasKey has to touch the store while it points
        // elsewhere, so that the old values are dropped. After the path is put back, the file is
        // read by the next access, not by Reload itself.
        Engine::Application::SetPersistentDataPath((engine.DataPath() / "elsewhere").string());
        Prefs::HasKey("x");
        Engine::Application::SetPersistentDataPath(engine.DataPath().string());
    }

    Testing::TestEngine engine;
};

TEST_F(PrefsTest, ValuesSurviveASaveAndReload) {
    Prefs::SetInt("GameInfoDataServiceMaxLevel", 3);
    Prefs::SetFloat("audio_settings_sound_volume", 1.0f);
    Prefs::SetFloat("audio_settings_music_volume", 0.25f);
    Prefs::SetString("GameInfoDataServiceSessionId", "s-1");
    Prefs::Save();
    Reload();
    EXPECT_EQ(Prefs::GetInt("GameInfoDataServiceMaxLevel"), 3);
    // If 1.0 were written as a plain 1 and read back as an int, the type mismatch would return the
    // default of 0.5.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("audio_settings_sound_volume", 0.5f), 1.0f);  // whole floats stay floats
    EXPECT_FLOAT_EQ(Prefs::GetFloat("audio_settings_music_volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("GameInfoDataServiceSessionId"), "s-1");
}

TEST_F(PrefsTest, ASaveAfterTheDataFolderChangedWritesTheNewFolderWithTheTextsAsSetLast) {
    Prefs::SetString("record", "a much longer text than the next one");
    Prefs::Save();
    const fs::path other = engine.DataPath() / "other";
    Engine::Application::SetPersistentDataPath(other.string());
    // Two sets before one save, the second shorter: the file must hold just "short", with no trace
    // of the longer text.
    Prefs::SetString("record", "a longer text");
    Prefs::SetString("record", "short");
    Prefs::Save();
    // The comparison is exact, so it also fixes the layout: two spaces of indent and a newline at
    // the end. The test never creates the folder itself.
    EXPECT_EQ(Engine::File::ReadAllText((other / Prefs::kFileName).string()),
              "{\n  \"record\": \"short\"\n}\n");
    Engine::Application::SetPersistentDataPath(engine.DataPath().string());
    // The first folder's file still holds its own text, so the later save reached the new folder
    // alone.
    EXPECT_EQ(Prefs::GetString("record"), "a much longer text than the next one");
}

TEST_F(PrefsTest, UnsavedChangesAreNotWritten) {
    Prefs::SetInt("a", 1);
    EXPECT_FALSE(Engine::File::Exists(PrefsFile()));
    Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));
}

TEST_F(PrefsTest, WhileTheDataFolderIsReadOnlySaveKeepsTheChangesInMemory) {
    Engine::Application::SetPersistentDataReadOnly(true);
    Prefs::SetInt("a", 1);
    // Saving while read-only is skipped quietly rather than reported as an error.
    EXPECT_NO_THROW(Prefs::Save());
    EXPECT_FALSE(Engine::File::Exists(PrefsFile()));
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    Engine::Application::SetPersistentDataReadOnly(false);
    // No value is set again before this save, so the skipped one must have left the change marked
    // as unsaved.
    Prefs::Save();
    EXPECT_TRUE(Engine::File::Exists(PrefsFile()));
}

TEST_F(PrefsTest, TemporariesOfKilledSavesAreRemovedWhenTheFileIsRead) {
    // A pid no process has: the saving process is gone.
    const auto stale = engine.DataPath() / ".prefs.json.999999999.tmp";
    std::ofstream(stale) << "{\"half";
    Reload();
    // This first access after Reload does the reading, and the cleanup happens along with it.
    Prefs::HasKey("x");
    EXPECT_FALSE(fs::exists(stale));
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    Prefs::SetString("name", "Ann");
    Prefs::SetInt("count", 2);
    EXPECT_EQ(Prefs::GetInt("name", 7), 7);
    // An int is not converted: the stored 2 does not come back as 2.0, the caller gets 1.5.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("count", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("absent", -1), -1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("absent", 1.0f), 1.0f);
    Prefs::SetFloat("count", 0.5f);  // a set replaces the type
    EXPECT_FLOAT_EQ(Prefs::GetFloat("count"), 0.5f);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFileOnSave) {
    Prefs::SetInt("keep", 1);
    Prefs::SetInt("drop", 2);
    Prefs::Save();
    Prefs::DeleteKey("drop");
    // The key was already in the saved file, so this save has to write the file without it.
    Prefs::Save();
    Reload();
    EXPECT_TRUE(Prefs::HasKey("keep"));
    EXPECT_FALSE(Prefs::HasKey("drop"));
    Prefs::DeleteAll();
    Prefs::Save();
    Reload();
    EXPECT_FALSE(Prefs::HasKey("keep"));
}

TEST_F(PrefsTest, ACorruptFileIsKeptAsideAndLogged) {
    // Nesting 100000 levels deep could exhaust the stack of a recursive parser, so it must be
    // rejected like other bad input instead of crashing.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text :
         {std::string("{\"volume\": 0.5"), std::string("[1, 2]"), deep, std::string("{\"volume\": 1e309}")}) {
        // The four texts fail in different ways: cut off, an array instead of an object at the
        // root, too deep, and a number beyond the range of a double (about 1.8e308). The temporary
        // stream closes at the end of the statement, so the text is on disk before Prefs reads it.
        std::ofstream(PrefsFile()) << text;
        Reload();
        // Earlier rounds logged the same words, so the console is emptied to make the check below
        // count for this round.
        engine.Console().Clear();
        EXPECT_FALSE(Prefs::HasKey("volume"));
        EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "kept aside"));
    }
    // Each bad file gets a name of its own: the first takes .corrupt and later ones add -2, -3 and
    // -4, so none overwrites an earlier one.
    EXPECT_EQ(Engine::File::ReadAllText(PrefsFile() + ".corrupt"), "{\"volume\": 0.5");
    EXPECT_EQ(Engine::File::ReadAllText(PrefsFile() + ".corrupt-2"), "[1, 2]");
    EXPECT_EQ(Engine::File::ReadAllText(PrefsFile() + ".corrupt-3"), deep);
    EXPECT_EQ(Engine::File::ReadAllText(PrefsFile() + ".corrupt-4"), "{\"volume\": 1e309}");
    // The bad file is moved away, not copied, which leaves the place free for the save below.
    EXPECT_FALSE(Engine::File::Exists(PrefsFile()));

    Prefs::SetInt("fresh", 1);
    Prefs::Save();
    Reload();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

}  // namespace PrefsTests
