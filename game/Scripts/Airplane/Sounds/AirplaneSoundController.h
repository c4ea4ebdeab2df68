#pragma once

#include <memory>

#include "framework/audio-service/Logic/IAudioHandler.h"
#include "framework/audio-service/Logic/IAudioService.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/IAirplaneSoundController.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/ISpeedReference.h"
#include "game/Scripts/Airplane/Sounds/AirplaneSoundsConfig.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

// One plane's engine sound: a 3-D event instance started at construction, placed at the
// plane's simulated pose with its velocity every frame, and stopped at disposal. On the
// player's plane it also carries the audio listener and drives the event's "speed" parameter
// from the plane's pitch; bots always send 1.
//
// A view id without an engine sound entry throws GameException before anything is made. When
// the audio service hands out no handler (its own failure, already logged by it), the
// controller logs once and runs silent.
class AirplaneSoundController final : public IAirplaneSoundController {
public:
    using EState = EAirplaneSoundControllerState;

    AirplaneSoundController(const AirplaneConfigId& configId, std::shared_ptr<IAirplanePilot> airplanePilot,
                            std::shared_ptr<const ISpeedReference> speedReference,
                            std::shared_ptr<const ITransformReference> transformReference,
                            std::shared_ptr<Audio::IAudioService> audioService,
                            std::shared_ptr<const AirplaneSoundsConfig> soundConfig);
    ~AirplaneSoundController() override;

    EState State() const override { return _state; }
    void HandleOnUpdate(float deltaTime) override;
    void PlayHit() override;
    void PlayDestroy() override;
    // Stops and releases the engine sound once.
    void Dispose() override;

private:
    Engine::Vector3 Velocity() const;

    std::shared_ptr<Audio::IAudioService> _audioService;
    std::shared_ptr<Audio::IAudioHandler> _engineSound;
    std::shared_ptr<IAirplanePilot> _airplanePilot;
    std::shared_ptr<const ISpeedReference> _speedReference;
    std::shared_ptr<const ITransformReference> _transformReference;
    std::shared_ptr<const AirplaneSoundsConfig> _soundConfig;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
