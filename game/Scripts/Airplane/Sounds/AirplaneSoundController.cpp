/*
 * Plays one plane's engine sound and its hit and explosion events. The constructor finds the sound
 * by view id and starts it; HandleOnUpdate then moves it with the plane until Dispose releases it.
 * The state gates the updates, which run only between a completed constructor and Dispose. A
 * missing handler silences the engine alone: the listener and the two events still go through the
 * audio service if there is one.
 */
#include "game/Scripts/Airplane/Sounds/AirplaneSoundController.h"

#include <algorithm>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "framework/audio-service/Identifiers/Generated/AudioIdentifiers.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

using Audio::Generated::AudioIdentifiers;
using KalvoraGames::Base::Log;

AirplaneSoundController::AirplaneSoundController(
    const AirplaneConfigId& configId, std::shared_ptr<IAirplanePilot> airplanePilot,
    std::shared_ptr<const ISpeedReference> speedReference,
    std::shared_ptr<const ITransformReference> transformReference,
    std::shared_ptr<Audio::IAudioService> audioService,
    std::shared_ptr<const AirplaneSoundsConfig> soundConfig)
    : _audioService(std::move(audioService)),
      _airplanePilot(std::move(airplanePilot)),
      _speedReference(std::move(speedReference)),
      _transformReference(std::move(transformReference)),
      _soundConfig(std::move(soundConfig)) {
    // Tests the member because the parameter has been moved from. The throw comes before any
    // handler is requested, so nothing needs releasing.
    if (_soundConfig == nullptr) {
        throw GameException("AirplaneSoundController: no AirplaneSoundsConfig for plane " +
                            configId.ToString());
    }
    const auto& samples = _soundConfig->AirplaneEngineSamplesDict;
    const auto entry = samples.find(configId.ViewId);
    if (entry == samples.end()) {
        throw GameException("AirplaneSoundsConfig.AirplaneEngineSamplesDict has no engine sound for view '" +
                            configId.ViewId.ToString() + "'");
    }
    _engineSound = _audioService == nullptr ? nullptr : _audioService->GetAudioHandler(entry->second);
    if (_engineSound == nullptr) {
        Log::Error("No audio handler for engine sound '" + entry->second.ToString() + "' of view '" +
                   configId.ViewId.ToString() + "': the plane stays silent");
    } else {
        _engineSound->Play();
    }
    _state = EState::Inited;
}

AirplaneSoundController::~AirplaneSoundController() = default;

// Direction times speed, both read at the moment of the call; zero without a speed reference.
Engine::Vector3 AirplaneSoundController::Velocity() const {
    if (_speedReference == nullptr) {
        return Engine::Vector3::zero();
    }
    return _speedReference->WorldSpeedDirection().Current() * _speedReference->LinearSpeed().Current();
}

void AirplaneSoundController::HandleOnUpdate(float /*deltaTime*/) {
    // Without a transform there is no place to report, so even the speed parameter is left alone.
    if (_state != EState::Inited || _transformReference == nullptr) {
        return;
    }
    const Engine::Vector3 velocity = Velocity();
    const Engine::Vector3 position = _transformReference->Position();
    if (_engineSound != nullptr) {
        _engineSound->SetLocation(position, velocity);
    }
    const bool isUser = _airplanePilot != nullptr && _airplanePilot->IsUser();
    // Only the player's plane moves the listener; if bots did so too, the last one updated would
    // win.
    if (isUser && _audioService != nullptr) {
        _audioService->SetListenerLocation(position, _transformReference->Rotation(), velocity);
    }
    // Stays 1 for bots, and for the player while no plane or physics is attached.
    float value = 1.0f;
    if (isUser) {
        const auto airplane = _airplanePilot->CurrentAirplane();
        const auto physics = airplane == nullptr ? nullptr : airplane->PhysicsController();
        if (physics != nullptr) {
            // Euler x reads 0..360: a nose-up pitch is just under 360 and clamps to the top.
            const float pitch = physics->Rotation().eulerAngles().x;
            // At the default factor 0.014, level flight gives 0 and is raised to 0.2, 30 degrees
            // nose-down gives 0.42, and a reading of 350 gives 4.9, cut to 0.7.
            value = std::clamp(pitch * _soundConfig->PitchInverseProportion, 0.2f, 0.7f);
        }
    }
    if (_engineSound != nullptr) {
        _engineSound->SetFloat(AudioIdentifiers::speed, value);
    }
}

void AirplaneSoundController::PlayHit() {
    if (_audioService != nullptr && _transformReference != nullptr) {
        _audioService->PlayEvent(AudioIdentifiers::jet_hit, _transformReference->Position(), Velocity());
    }
}

// Takes the place from the plane but sends zero velocity, where PlayHit passes the plane's own.
void AirplaneSoundController::PlayDestroy() {
    if (_audioService != nullptr && _transformReference != nullptr) {
        _audioService->PlayEvent(AudioIdentifiers::jet_explode, _transformReference->Position(),
                                 Engine::Vector3::zero());
    }
}

// The handler is released and dropped, and the Disposed state turns later HandleOnUpdate calls
// into no-ops.
void AirplaneSoundController::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    if (_engineSound != nullptr) {
        _engineSound->Dispose();
        _engineSound.reset();
    }
    _state = EState::Disposed;
}

}  // namespace KalvoraGames::Zelvane
