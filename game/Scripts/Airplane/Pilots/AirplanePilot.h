#pragma once

#include <memory>

#include "engine/Events/Event.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"

namespace KalvoraGames::Zelvane {

// The base of every pilot: keeps the plane, track and airplane service it was given when
// its plane was built, fills its checkpoint record, and disposes once.
class AirplanePilot : public IAirplanePilot {
public:
    // Raised once, at the end of the first Dispose.
    Engine::EventHandle<>& OnDisposed() { return _onDisposed; }
    bool HasDisposed() const { return _hasDisposed; }

    // Null before InitializeFlight, after Dispose and once the plane is gone.
    std::shared_ptr<IAirplaneLogic> CurrentAirplane() const override { return _currentAirplane.lock(); }
    // Null before InitializeFlight and after Dispose.
    std::shared_ptr<ITrackService> TrackService() const { return _trackService; }
    // Kept after Dispose (while the service lives).
    std::shared_ptr<IAirplaneService> AirplaneService() const override { return _airplaneService.lock(); }

    void InitializeFlight(std::shared_ptr<IAirplaneLogic> logic, std::shared_ptr<ITrackService> trackService,
                          std::shared_ptr<IAirplaneService> airplaneService) override;
    // (IsUser, BotConfig).
    void SaveData(PilotSaveData& saveData) const override;
    // Nothing by default.
    void Update(float deltaTime) override { static_cast<void>(deltaTime); }
    // Drops the plane and the track, runs OnDispose and raises OnDisposed; a second call
    // does nothing.
    void Dispose() override;

protected:
    virtual void OnDispose() = 0;

private:
    Engine::Event<> _onDisposed;
    bool _hasDisposed = false;
    // Weak: the plane holds its pilot and the service holds its planes.
    std::weak_ptr<IAirplaneLogic> _currentAirplane;
    std::shared_ptr<ITrackService> _trackService;
    std::weak_ptr<IAirplaneService> _airplaneService;
};

}  // namespace KalvoraGames::Zelvane
