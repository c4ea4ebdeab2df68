#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetStore.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Scene.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
class AirplaneService;
class AirplanePilotService;
class CheckPointService;
class GameEvents;
class GameLoopService;
class GameplayInputService;
class IAirplaneLogic;
class InterpolationService;
class MatchService;
class SequentialUpdate;
class TrackService;
class ISceneObjectPoolService;
class IMovementPhysicsConfigModificator;
struct AirplaneConfigId;
}  // namespace KalvoraGames::Zelvane

namespace Testing {

// One race of an authored level, composed as a level scope composes it: the level scene
// loaded from content/, the configuration tables and assets from content/, the game loop
// with the level's order list, and the race services over them (track, collisions,
// interpolation, planes with their physics pipeline, pilots, standings, checkpoints).
// Plane templates come from the content catalogue through a pool that clones them.
// Views and sounds are left out: the harness measures and checks the simulation.
class RaceHarness {
public:
    struct Options {
        std::string Level = "Level_001";
        int Bots = 10;
        int Seed = 1;
    };

    explicit RaceHarness(const Options& options);
    ~RaceHarness();
    RaceHarness(const RaceHarness&) = delete;
    RaceHarness& operator=(const RaceHarness&) = delete;

    // Places the user and the bots on the start grid and starts the race.
    void StartRace();
    // Holds one finger at the given screen fraction (0 left, 1 right); lifts it below 0.
    void SetFinger(float screenFraction);
    // Runs one fixed step (one frame of one fixed step).
    void StepFixed() { Engine.RunFixedSteps(1); }
    // A plane counts as done once the track's end is reached or it crashed.
    bool AllDone() const;

    TestEngine Engine;
    std::shared_ptr<KalvoraGames::Zelvane::SequentialUpdate> Relay;
    std::shared_ptr<KalvoraGames::Zelvane::GameLoopService> GameLoop;
    std::shared_ptr<KalvoraGames::Zelvane::GameEvents> Events;
    std::shared_ptr<KalvoraGames::Zelvane::TrackService> Track;
    std::shared_ptr<KalvoraGames::Zelvane::AirplaneService> Airplanes;
    std::shared_ptr<KalvoraGames::Zelvane::AirplanePilotService> Pilots;
    std::shared_ptr<KalvoraGames::Zelvane::MatchService> Match;
    std::shared_ptr<KalvoraGames::Zelvane::CheckPointService> CheckPoints;
    std::shared_ptr<KalvoraGames::Zelvane::GameplayInputService> Input;
    std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic> User;
    std::vector<std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>> Planes;
    // Planes whose crash event was raised, in order.
    std::vector<std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>> Crashed;

private:
    std::shared_ptr<KalvoraGames::Zelvane::IMovementPhysicsConfigModificator> Modificator(
        const KalvoraGames::Zelvane::AirplaneConfigId& id) const;
    struct Services;
    std::unique_ptr<Services> _services;
    Options _options;
};

}  // namespace Testing
