#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Audio/AudioBus.h"
#include "engine/Audio/AudioEventInstance.h"
#include "framework/audio-service/Logic/IAudioEngineWrapper.h"

namespace KalvoraGames::Audio::Middleware {

// IAudioEngineWrapper over the engine's audio system (Engine::AudioSystem): events by path, one
// music instance at a time, buses by path (cached), global parameters and one listener. A failure
// the audio system reports (an unknown event or bus, a bad value) is thrown as
// Engine::AudioException naming the operation and the path.
//
// While initialised, the wrapper advances the audio system's clock once per frame (late update,
// unscaled time), so fades end and finished one-shots are freed.
class MiddlewareWrapper final : public IAudioEngineWrapper {
public:
    MiddlewareWrapper() = default;
    ~MiddlewareWrapper() override;
    MiddlewareWrapper(const MiddlewareWrapper&) = delete;
    MiddlewareWrapper& operator=(const MiddlewareWrapper&) = delete;

    // One listener with weight 1; completes at once.
    Engine::Task<> Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) override;

    void SetListenerLocation(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                             const Engine::Vector3& velocity) override;
    void PlayEvent(const AudioEventID& id) override;
    void PlayEvent(const AudioEventID& id, const Engine::Vector3& position,
                   const Engine::Vector3& velocity) override;
    void PlayMusic(const AudioMusicID& id) override;
    void StopMusic() override;
    std::shared_ptr<IAudioHandler> GetEventSample(const AudioEventID& id) override;
    void SetFloat(const GlobalPropertyID& id, float value) override;
    void SetVolume(const GlobalVolumeID& id, float value) override;
    // Stops the music and forgets the cached buses.
    void Dispose() override;

    const Engine::AudioEventInstance& MusicInstance() const noexcept { return _music; }

private:
    std::map<std::string, Engine::AudioBus> _busDict;
    Engine::AudioEventInstance _music;
    std::uint64_t _ticker = 0;
};

}  // namespace KalvoraGames::Audio::Middleware
