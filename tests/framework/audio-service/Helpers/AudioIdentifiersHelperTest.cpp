/*
 * Checks how audio identifiers are read from tables registered under a fixed name, both by member
 * name and by type. Registering again under that name puts a table on top of the earlier one, and
 * unregistering takes the top one off and returns it. The registry outlives a single test, so a
 * test that removes the generated table has to put it back.
 */
#include "framework/audio-service/Helpers/AudioIdentifiersHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/Exception.h"
#include "framework/audio-service/Helpers/AudioServiceConstants.h"
#include "framework/audio-service/Identifiers/AudioMusicID.h"
#include "framework/audio-service/Identifiers/Generated/AudioIdentifiers.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using KalvoraGames::Audio::AudioIdentifiersHelper;
using KalvoraGames::Audio::AudioMusicID;
using KalvoraGames::Audio::AudioServiceConstants;
using KalvoraGames::Audio::GlobalVolumeID;
using KalvoraGames::Audio::Generated::AudioIdentifiers;

constexpr const char* kTable = AudioServiceConstants::GeneratedIdentifiers::FullName;

TEST(AudioIdentifiersHelperTest, ReadsTheGeneratedTable) {
    EXPECT_EQ(AudioIdentifiersHelper::GetSoundVolumeId(), GlobalVolumeID("bus:/sfx"));
    EXPECT_EQ(AudioIdentifiersHelper::GetMusicVolumeId(), GlobalVolumeID("bus:/music"));
    auto music = AudioIdentifiersHelper::GetValuesOfType<AudioMusicID>();
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0], AudioIdentifiers::mus_menu);
    EXPECT_EQ(AudioIdentifiersHelper::GetValuesOfType<GlobalVolumeID>().size(), 2u);
}

TEST(AudioIdentifiersHelperTest, LastRegisteredTableWinsAndWithoutOneReadsFail) {
    AudioIdentifiersHelper::RegisterTable(kTable, {{"SoundVolume", GlobalVolumeID("bus:/other")}});
    EXPECT_EQ(AudioIdentifiersHelper::GetSoundVolumeId(), GlobalVolumeID("bus:/other"));
    // The new table holds no music volume, and the generated one beneath it is not consulted, so
    // this read fails instead of falling back.
    EXPECT_THROW(AudioIdentifiersHelper::GetMusicVolumeId(), Engine::InvalidOperationException);
    AudioIdentifiersHelper::UnregisterTable(kTable);

    // The second removal takes out the generated table itself. It is kept so that it can be
    // registered again at the end.
    auto generated = AudioIdentifiersHelper::UnregisterTable(kTable);
    {
        Testing::ConsoleCapture console;
        EXPECT_THROW(AudioIdentifiersHelper::GetSoundVolumeId(), Engine::InvalidOperationException);
        EXPECT_TRUE(console.Contains("AudioIdentifiersHelper.GetSoundVolumeId: ASSERTED: "));
        // Listing by type gives an empty result without a table, where reading a single identifier
        // throws.
        EXPECT_TRUE(AudioIdentifiersHelper::GetValuesOfType<AudioMusicID>().empty());
    }
    AudioIdentifiersHelper::RegisterTable(kTable, std::move(generated));
    EXPECT_EQ(AudioIdentifiersHelper::GetValuesOfType<AudioMusicID>().size(), 2u);
}

}  // namespace
