/*
 * Checks that the two volumes are stored as floats under fixed preference keys, read as 1 before
 * they are set, and notify listeners on every set made here.
 */
#include "framework/audio-service/Logic/Prefs/AudioSettingsPreferencesWrapper.h"

#include <gtest/gtest.h>

#include "engine/Storage/Prefs.h"
#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Audio::AudioSettingsPreferencesWrapper;

TEST(AudioSettingsPreferencesWrapperTest, VolumesLiveInTheirPreferenceKeysAndDefaultToFull) {
    Testing::TestEngine engine;
    AudioSettingsPreferencesWrapper prefs;
    EXPECT_EQ(AudioSettingsPreferencesWrapper::SoundVolumeKey(), "audio_settings_sound_volume");
    EXPECT_EQ(AudioSettingsPreferencesWrapper::MusicVolumeKey(), "audio_settings_music_volume");
    EXPECT_EQ(prefs.SoundVolume(), 1.0f);
    EXPECT_EQ(prefs.MusicVolume(), 1.0f);

    int changes = 0;
    prefs.OnStateChanged().Add([&] { ++changes; });
    prefs.SetSoundVolume(0.4f);
    prefs.SetMusicVolume(0.0f);
    prefs.SetMusicVolume(0.0f);  // the same value again still tells
    // One sound set and two music sets make 3; notifying only on a changed value would give 2.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Engine::Prefs::GetFloat("audio_settings_sound_volume"), 0.4f);
    EXPECT_EQ(prefs.MusicVolume(), 0.0f);
}

}  // namespace
