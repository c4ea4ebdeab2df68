/*
 * Reads and writes the two volumes directly in the engine's preferences, without a copy in memory,
 * and tells listeners after each write.
 */
#include "framework/audio-service/Logic/Prefs/AudioSettingsPreferencesWrapper.h"

#include "engine/Storage/Prefs.h"

namespace KalvoraGames::Audio {

std::string AudioSettingsPreferencesWrapper::SoundVolumeKey() {
    // The first part becomes a std::string because two character pointers cannot be added.
    return std::string(KeyPrefix) + SoundPart + VolumePart;
}

std::string AudioSettingsPreferencesWrapper::MusicVolumeKey() {
    return std::string(KeyPrefix) + MusicPart + VolumePart;
}

float AudioSettingsPreferencesWrapper::SoundVolume() const {
    return Engine::Prefs::GetFloat(SoundVolumeKey(), DefaultVolume);
}

void AudioSettingsPreferencesWrapper::SetSoundVolume(float value) {
    Engine::Prefs::SetFloat(SoundVolumeKey(), value);
    // Raised after the store, so a listener that reads the volumes back, as AudioService does to
    // set the buses, gets the new value.
    _onStateChanged.Invoke();
}

float AudioSettingsPreferencesWrapper::MusicVolume() const {
    return Engine::Prefs::GetFloat(MusicVolumeKey(), DefaultVolume);
}

void AudioSettingsPreferencesWrapper::SetMusicVolume(float value) {
    Engine::Prefs::SetFloat(MusicVolumeKey(), value);
    _onStateChanged.Invoke();
}

Engine::Task<> AudioSettingsPreferencesWrapper::Initialize(
    std::shared_ptr<Base::IProgressReceiver> progressReceiver) {
    static_cast<void>(progressReceiver);
    return Engine::Task<>::CompletedTask();
}

}  // namespace KalvoraGames::Audio
