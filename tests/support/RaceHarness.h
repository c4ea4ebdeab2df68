#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/DI/Container.h"
#include "engine/Math/Vector3.h"
#include "engine/Tasks/Task.h"
#include "game/Scripts/Airplane/Ids/PlayerUniqueId.h"
#include "game/Scripts/LevelDesign/LevelObstacleInstance.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
class AirplaneService;
class AirplanePilotService;
class BotConfig;
class CheckPointService;
class FinishService;
class GameEvents;
class GameLoopService;
class GameplayInputService;
class GameplayVirtualCameraController;
class IAirplaneLogic;
class MatchService;
class ObstacleService;
class SequentialUpdate;
class TrackService;
class DragComponent;
class IMovementPhysicsConfigModificator;
struct AirplaneConfigId;
struct CheckPointSaveDataItem;
}  // namespace KalvoraGames::Zelvane

namespace Testing {

// One race of an authored level, composed as the game composes it: an application scope
// (frame relay, cheat settings, the keyed asset service over content/, the world-object pool
// with its preprocessors, the application and audio services) and, as its child, the level
// scope filled in the level installer's binding order (events, configuration lookups and
// assets, the view-behaviour factory, the service factories, the game loop initialised with
// the level order list, then the race services and features, eager ones made when the
// install ends). Views, sounds, landing flights and death effects are the real services; no
// renderer is attached.
//
// On top of the scope the harness does the race flow's work: StartRace is the race state's
// enter sequence (planes on the start grid, the level design's obstacles, the first
// checkpoint snapshot, the chase camera following the player on the Game camera), followed
// by the main feature's opening of the race screen: a full-screen drag area on a canvas,
// set Active and handed to the input service, so held fingers steer the player; a crash event runs the race
// state's crash handling (a repeat window of 0.5 s per plane, the indestructibility rule, a bot's death
// effects and removal, the player's death and the rebuild of every plane from the checkpoint snapshot); a
// finish runs the main feature's finish handling (landing flight, then pilot and plane disposed). The race
// state's bot top-up is not done: a crashed bot stays out, so a race ends.
class RaceHarness {
public:
    struct Options {
        std::string Level = "Level_001";
        int Bots = 10;
        int Seed = 1;
        // Builds the level design's obstacles at the start of the race.
        bool BuildObstacles = true;
        // The developer cheat that makes the player's plane indestructible (bots keep the
        // indestructibility rule of the configuration).
        bool PlayerIndestructible = false;
    };

    // One finish, as the plane crossed the line (before it left the race).
    struct FinishRecord {
        KalvoraGames::Zelvane::PlayerUniqueId PlayerId{0};
        int Place = 0;
        bool IsUser = false;
        float Strafe = 0.0f;
        float TraveledDistance = 0.0f;
        Engine::Vector3 Position;
    };

    explicit RaceHarness(const Options& options);
    ~RaceHarness();
    RaceHarness(const RaceHarness&) = delete;
    RaceHarness& operator=(const RaceHarness&) = delete;

    // The race state's enter: places the user and the bots on the start grid, starts the
    // match, builds the obstacles (running frames while their templates load), takes the
    // first checkpoint snapshot and starts the chase camera's late step; then opens the race
    // screen's drag area.
    void StartRace();
    // Holds one finger at the given screen fraction (0 left, 1 right); lifts it below 0.
    void SetFinger(float screenFraction);
    // Runs one fixed step (one frame of one fixed step).
    void StepFixed() { Engine.RunFixedSteps(1); }
    // True once the race has started and no plane is left in it (each finished or crashed
    // out) and no player death is waiting for its rebuild.
    bool AllDone() const;

    // The landing models the finish service flies, in finish order.
    std::vector<Engine::SceneObject*> LandingModels() const;
    const std::vector<KalvoraGames::Zelvane::LevelObstacleInstance>& Obstacles() const { return _obstacles; }

    TestEngine Engine;
    std::shared_ptr<Engine::DI::Container> ApplicationScope;
    std::shared_ptr<Engine::DI::Container> LevelScope;
    std::shared_ptr<KalvoraGames::Zelvane::SequentialUpdate> Relay;
    std::shared_ptr<KalvoraGames::Zelvane::GameLoopService> GameLoop;
    std::shared_ptr<KalvoraGames::Zelvane::GameEvents> Events;
    std::shared_ptr<KalvoraGames::Zelvane::TrackService> Track;
    std::shared_ptr<KalvoraGames::Zelvane::AirplaneService> Airplanes;
    std::shared_ptr<KalvoraGames::Zelvane::AirplanePilotService> Pilots;
    std::shared_ptr<KalvoraGames::Zelvane::MatchService> Match;
    std::shared_ptr<KalvoraGames::Zelvane::CheckPointService> CheckPoints;
    std::shared_ptr<KalvoraGames::Zelvane::GameplayInputService> Input;
    std::shared_ptr<KalvoraGames::Zelvane::ObstacleService> ObstacleLogics;
    std::shared_ptr<KalvoraGames::Zelvane::FinishService> Finish;
    // The chase camera, made with the first user plane (null before StartRace).
    std::shared_ptr<KalvoraGames::Zelvane::GameplayVirtualCameraController> ChaseCamera;
    // The race screen's drag area, once StartRace has opened it.
    KalvoraGames::Zelvane::DragComponent* DragArea = nullptr;
    // The current user plane (replaced by a rebuild after the player's crash).
    std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic> User;
    // The current plane of each id of the race, in creation order (a rebuilt plane replaces
    // the entry of its id).
    std::vector<std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>> Planes;
    // Planes taken out of the race by an accepted crash, in order.
    std::vector<std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>> Crashed;
    // Every AirplaneCrashed event, accepted or not, per plane id.
    std::map<int, int> CrashEvents;
    // Crash events ignored because the plane was indestructible at that moment.
    int IndestructibleCrashes = 0;
    // Player deaths followed by a rebuild from the checkpoint snapshot.
    int UserDeaths = 0;
    // Finishes in the order the places were given.
    std::vector<FinishRecord> Finishes;

private:
    struct Services;

    void BuildApplicationScope(const std::string& content);
    void BuildLevelScope(Engine::DI::Container& level);
    template <class T>
    T Await(Engine::Task<T> task, const char* what);
    void Await(Engine::Task<> task, const char* what);

    std::shared_ptr<KalvoraGames::Zelvane::IMovementPhysicsConfigModificator> Modificator(
        const KalvoraGames::Zelvane::AirplaneConfigId& id) const;
    std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic> CreateUserPlane(
        KalvoraGames::Zelvane::PlayerUniqueId id, const KalvoraGames::Zelvane::AirplaneConfigId& config);
    std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic> CreateBotPlane(
        KalvoraGames::Zelvane::PlayerUniqueId id, const KalvoraGames::Zelvane::AirplaneConfigId& config,
        std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> botConfig);
    void TrackPlane(const std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>& plane);
    void FollowWithCamera(const std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>& plane,
                          bool isInstant);
    void OpenGameScreen();

    void HandleOnAirplaneCrashed(const std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>& plane);
    Engine::Task<> AirplaneCrashed(std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic> plane);
    void DestroyAirplaneAndPilot(const std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>& plane);
    void CreateAirplaneFromSaved(const KalvoraGames::Zelvane::CheckPointSaveDataItem& item);
    void HandleOnFinished(const std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>& plane);

    std::unique_ptr<Services> _services;
    Options _options;
    std::vector<KalvoraGames::Zelvane::LevelObstacleInstance> _obstacles;
    // Engine time of each plane's last accepted crash.
    std::map<int, float> _lastCrashedTimeMap;
    bool _started = false;
    bool _userDeathPending = false;
    bool _tearingDown = false;
};

}  // namespace Testing
