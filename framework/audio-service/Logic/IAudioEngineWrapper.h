/*
 * Sets the boundary between AudioService and the audio middleware: identifiers go in, and
 * playback, volume changes or sound handlers come out. AudioService holds it through a shared
 * pointer and initialises it after the settings, before it first applies the volumes through
 * SetVolume.
 */
#pragma once

#include <memory>

#include "engine/DI/IDisposable.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "foundation/Base/Runtime/Initialization/IInitializable.h"
#include "framework/audio-service/Identifiers/AudioEventID.h"
#include "framework/audio-service/Identifiers/AudioMusicID.h"
#include "framework/audio-service/Identifiers/GlobalPropertyID.h"
#include "framework/audio-service/Identifiers/GlobalVolumeID.h"
#include "framework/audio-service/Logic/IAudioHandler.h"

namespace KalvoraGames::Audio {

// The thin adapter over the audio middleware. Its operations throw when the middleware
// reports a failure; AudioService catches and logs.
class IAudioEngineWrapper : public Base::IInitializable, public virtual Engine::IDisposable {
public:
    // The rotation carries the listener's facing; MiddlewareWrapper turns it into a forward and an
    // up vector.
    virtual void SetListenerLocation(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                     const Engine::Vector3& velocity) = 0;
    virtual void PlayEvent(const AudioEventID& id) = 0;
    virtual void PlayEvent(const AudioEventID& id, const Engine::Vector3& position,
                           const Engine::Vector3& velocity) = 0;
    virtual void PlayMusic(const AudioMusicID& id) = 0;
    virtual void StopMusic() = 0;
    // The handler comes back not started. MiddlewareWrapper gives a handler without an instance
    // for an unknown event, not an exception.
    virtual std::shared_ptr<IAudioHandler> GetEventSample(const AudioEventID& id) = 0;
    virtual void SetFloat(const GlobalPropertyID& id, float value) = 0;
    // Linear bus volume, 1 = unchanged.
    virtual void SetVolume(const GlobalVolumeID& id, float value) = 0;
};

}  // namespace KalvoraGames::Audio
