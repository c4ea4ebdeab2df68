#pragma once

#include <string>

#include "engine/Audio/AudioEventInstance.h"
#include "framework/audio-service/Logic/IAudioHandler.h"

namespace KalvoraGames::Audio::Middleware {

// One event instance of the audio middleware behind IAudioHandler. The instance is created at
// construction, not started. When it could not be created (an unknown event) every operation
// does nothing and the reads give 0 or false. Disposing (also on destruction) stops it at once
// and releases it.
class MiddlewareSoundHandler final : public IAudioHandler {
public:
    explicit MiddlewareSoundHandler(const std::string& eventPath);
    ~MiddlewareSoundHandler() override;
    MiddlewareSoundHandler(const MiddlewareSoundHandler&) = delete;
    MiddlewareSoundHandler& operator=(const MiddlewareSoundHandler&) = delete;

    float Volume() const override;
    void SetVolume(float volume) override;
    float Pitch() const override;
    void SetPitch(float pitch) override;
    bool Paused() const override;
    void SetPaused(bool paused) override;
    void SetLocation(const Engine::Vector3& position, const Engine::Vector3& velocity) override;
    void Play() override;
    // At once, without the fade-out.
    void Stop() override;
    // Sets the instance's parameter of that name; a name the event lacks does nothing. The
    // parameter's id is looked up once per name and kept while the event's declaration holds.
    void SetFloat(const AudioPropertyID& id, float value) override;
    void Dispose() override;

    bool HasInstance() const { return _instance.isValid(); }
    const Engine::AudioEventInstance& Instance() const noexcept { return _instance; }

private:
    Engine::AudioEventInstance _instance;
    // The name last set and its id (valid when _hasParameter).
    std::string _parameterName;
    Engine::AudioEventDescription::ParameterId _parameter;
    bool _hasParameter = false;
};

}  // namespace KalvoraGames::Audio::Middleware
