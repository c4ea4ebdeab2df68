#pragma once

#include <memory>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "framework/audio-service/Identifiers/AudioEventID.h"
#include "framework/audio-service/Identifiers/AudioMusicID.h"
#include "framework/audio-service/Identifiers/GlobalPropertyID.h"
#include "framework/audio-service/Logic/IAudioHandler.h"

namespace KalvoraGames::Audio {

// Sound and music by identifier: what the game calls to make noise.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual void SetListenerLocation(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                     const Engine::Vector3& velocity) = 0;
    // A one-shot at the world origin.
    virtual void PlayEvent(const AudioEventID& id) = 0;
    // A one-shot at a world position, moving with the velocity.
    virtual void PlayEvent(const AudioEventID& id, const Engine::Vector3& position,
                           const Engine::Vector3& velocity) = 0;
    // Starts the track, stopping the one playing first (with its fade-out).
    virtual void PlayMusic(const AudioMusicID& id) = 0;
    virtual void StopMusic() = 0;
    virtual void SetFloat(const GlobalPropertyID& id, float value) = 0;
    // A new handler for the event, not started; the caller owns and disposes it. Null on failure.
    virtual std::shared_ptr<IAudioHandler> GetAudioHandler(const AudioEventID& id) = 0;
};

}  // namespace KalvoraGames::Audio
