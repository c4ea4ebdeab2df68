#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DI/Container.h"
#include "engine/Tasks/Task.h"
#include "tests/support/RecordingAnalyticsFunnelService.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
class BotsConfig;
class FinishDataService;
class GameplayGameState;
class GameEvents;
class IAirplaneLogic;
class IAirplaneService;
class IAirplanePilotService;
class ICheckPointService;
class IFinishService;
class IMatchService;
class IPlayerStateService;
class ITrackService;
class SequentialUpdate;
}  // namespace KalvoraGames::Zelvane

namespace Testing {

// One authored level composed for its race state: an application scope (frame relay,
// settable cheats, the keyed asset service over content/, the world-object pool with its
// preprocessors, the application and audio services, the player state on the test's fresh
// data folder, the race statistics and a recording funnel) and a level scope filled in the level
// installer's order with the race services, the features and the race state. The level
// initialiser's work is done (death effects loaded, track initialised); the race state is
// neither entered nor left: tests drive it. The main feature's finish handling stands in
// for the one the game will bind: a finished plane starts its landing flight and leaves.
// The options' extensions add what a test needs beyond the race (tests/support/GameFlowScope).
class RaceStateScope {
public:
    struct Options {
        std::string Level = "Level_001";
        int Seed = 1;
        // The number of level scenes the application scope answers.
        int MaxLevel = 3;
        // Changes the authored bots configuration before the level scope reads it.
        std::function<void(KalvoraGames::Zelvane::BotsConfig&)> EditBots;
        // A recording funnel bound as IAnalyticsFunnelService (Funnel); off when an extension
        // binds its own.
        bool RecordingFunnel = true;
        // The stand-in for the main feature's finish handling; off when the feature is bound.
        bool StandInFinish = true;
        // Further bindings, made after the application scope's and after the level scope's
        // (the race state is then bound already).
        std::function<void(Engine::DI::Container&)> ExtendApplication{};
        std::function<void(Engine::DI::Container&)> ExtendLevel{};
    };

    explicit RaceStateScope(const Options& options);
    ~RaceStateScope();
    RaceStateScope(const RaceStateScope&) = delete;
    RaceStateScope& operator=(const RaceStateScope&) = delete;

    // Runs frames until the task completes (at most 600), then reads it: its failure
    // reaches the caller.
    void Await(Engine::Task<> task, const char* what);
    // Runs frames until the predicate holds (at most 600); false when it never did.
    bool RunUntil(const std::function<bool()>& done);

    void SetPlayerIndestructible(bool value);

    TestEngine Engine;
    std::shared_ptr<Engine::DI::Container> ApplicationScope;
    std::shared_ptr<Engine::DI::Container> LevelScope;
    std::shared_ptr<KalvoraGames::Zelvane::GameplayGameState> State;
    std::shared_ptr<KalvoraGames::Zelvane::GameEvents> Events;
    std::shared_ptr<KalvoraGames::Zelvane::IAirplaneService> Airplanes;
    std::shared_ptr<KalvoraGames::Zelvane::IAirplanePilotService> Pilots;
    std::shared_ptr<KalvoraGames::Zelvane::IMatchService> Match;
    std::shared_ptr<KalvoraGames::Zelvane::ICheckPointService> CheckPoints;
    std::shared_ptr<KalvoraGames::Zelvane::ITrackService> Track;
    std::shared_ptr<KalvoraGames::Zelvane::IFinishService> Finish;
    std::shared_ptr<KalvoraGames::Zelvane::FinishDataService> FinishData;
    std::shared_ptr<RecordingAnalyticsFunnelService> Funnel;
    // Ids of the planes that finished, in order of their places.
    std::vector<int> Finished;

private:
    struct Parts;

    void BuildApplicationScope(const std::string& content);
    void BuildLevelScope(Engine::DI::Container& level);
    void HandleOnFinished(const std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>& plane);

    std::unique_ptr<Parts> _parts;
    Options _options;
};

}  // namespace Testing
