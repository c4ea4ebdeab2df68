#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "engine/DI/IDisposable.h"
#include "engine/Events/Subscription.h"
#include "foundation/Base/Runtime/Initialization/IInitializable.h"
#include "framework/audio-service/Logic/IAudioEngineWrapper.h"
#include "framework/audio-service/Logic/IAudioService.h"
#include "framework/audio-service/Logic/Prefs/IAudioSettingsPrefs.h"

namespace KalvoraGames::Audio {

// The facade the game plays sound through. Every call but SetListenerLocation prints one line
// naming the operation and its arguments, and no audio failure ever reaches the caller: an
// exception of the wrapper is logged and swallowed (GetAudioHandler then gives null).
// SetListenerLocation, called every frame, goes straight to the wrapper without a line or guard.
// The settings' sound and music volumes are applied to the two volume buses of the generated
// identifiers at initialisation and whenever a volume is set.
class AudioService final : public IAudioService,
                           public Base::IInitializable,
                           public virtual Engine::IDisposable {
public:
    using Inject = Engine::DI::Deps<IAudioSettingsPrefs, IAudioEngineWrapper>;

    AudioService(std::shared_ptr<IAudioSettingsPrefs> prefs, std::shared_ptr<IAudioEngineWrapper> engine);
    ~AudioService() override;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // Initialises the settings, then the wrapper (both with the receiver, nothing reported
    // here), then listens to volume changes and applies the volumes once.
    Engine::Task<> Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) override;

    void SetListenerLocation(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                             const Engine::Vector3& velocity) override;
    void PlayEvent(const AudioEventID& id) override;
    void PlayEvent(const AudioEventID& id, const Engine::Vector3& position,
                   const Engine::Vector3& velocity) override;
    void PlayMusic(const AudioMusicID& id) override;
    void StopMusic() override;
    void SetFloat(const GlobalPropertyID& id, float value) override;
    std::shared_ptr<IAudioHandler> GetAudioHandler(const AudioEventID& id) override;

    // Stops listening to volume changes and disposes the wrapper. A second call does nothing.
    void Dispose() override;

private:
    void UpdateVolume();

    std::shared_ptr<IAudioEngineWrapper> _engine;
    std::shared_ptr<IAudioSettingsPrefs> _prefs;
    Engine::Subscription _stateChanged;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Audio
