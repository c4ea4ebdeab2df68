#pragma once

#include "engine/DI/IDisposable.h"
#include "engine/Math/Vector3.h"
#include "framework/audio-service/Identifiers/AudioPropertyID.h"

namespace KalvoraGames::Audio {

// One playable copy of a sound event, owned by whoever asked for it: it plays, moves and stops
// it, and finally disposes it. Volume and pitch are linear factors (1 = as authored).
class IAudioHandler : public virtual Engine::IDisposable {
public:
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float Pitch() const = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool paused) = 0;
    // World position and velocity (units per second).
    virtual void SetLocation(const Engine::Vector3& position, const Engine::Vector3& velocity) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void SetFloat(const AudioPropertyID& id, float value) = 0;
};

}  // namespace KalvoraGames::Audio
