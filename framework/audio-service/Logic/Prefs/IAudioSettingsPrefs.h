#pragma once

#include "engine/Events/EventHandle.h"
#include "foundation/Base/Runtime/Initialization/IInitializable.h"

namespace KalvoraGames::Audio {

// The player's sound and music volumes (linear, 1 = full), kept in the persistent preferences.
class IAudioSettingsPrefs : public Base::IInitializable {
public:
    // Raised after either volume is set, also when it is set to the value it had.
    virtual Engine::EventHandle<>& OnStateChanged() = 0;
    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float value) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float value) = 0;
};

}  // namespace KalvoraGames::Audio
