/*
 * Declares the preference-backed settings: key parts that are joined into one key per volume, a
 * shared default, and the event that both setters raise.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Events/Event.h"
#include "framework/audio-service/Logic/Prefs/IAudioSettingsPrefs.h"

namespace KalvoraGames::Audio {

// The two volumes as float preferences "audio_settings_sound_volume" and
// "audio_settings_music_volume" (Engine::Prefs), 1 when absent.
class AudioSettingsPreferencesWrapper final : public IAudioSettingsPrefs {
public:
    // The joined parts name values already stored on players' devices. Changing any of them makes
    // those values unreachable, and the volumes read as DefaultVolume again.
    static constexpr const char* KeyPrefix = "audio_settings";
    static constexpr const char* SoundPart = "_sound";
    static constexpr const char* MusicPart = "_music";
    static constexpr const char* VolumePart = "_volume";
    static constexpr float DefaultVolume = 1.0f;

    static std::string SoundVolumeKey();
    static std::string MusicVolumeKey();

    Engine::EventHandle<>& OnStateChanged() override { return _onStateChanged; }
    float SoundVolume() const override;
    void SetSoundVolume(float value) override;
    float MusicVolume() const override;
    void SetMusicVolume(float value) override;

    // Nothing to prepare.
    Engine::Task<> Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) override;

private:
    // Owned here and handed out as an EventHandle, so the returned reference is valid only as long
    // as this object.
    Engine::Event<> _onStateChanged;
};

}  // namespace KalvoraGames::Audio
