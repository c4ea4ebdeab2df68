#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/DI/Container.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Serialization/Json.h"
#include "engine/Tasks/Task.h"
#include "game/Scripts/Airplane/AirplaneService.h"
#include "game/Scripts/Airplane/Ids/PlayerUniqueId.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilotService.h"
#include "game/Scripts/Analytics/FinishDataService.h"
#include "game/Scripts/CheckPoint/CheckPointService.h"
#include "game/Scripts/Game/Finish/FinishService.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/LevelDesign/LevelObstacleInstance.h"
#include "game/Scripts/Match/MatchService.h"
#include "game/Scripts/State/GameFSM/GameplayGameState.h"
#include "game/Scripts/Track/TrackService.h"
#include "game/Scripts/UI/GameUIService.h"
#include "tests/support/RecordingAnalyticsProvider.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
class DragComponent;
class GameplayVirtualCameraController;
class IAirplaneLogic;
class LevelInstaller;
}  // namespace KalvoraGames::Zelvane

namespace Testing {

// One race of an authored level, run by the game's own composition: the harness boots the
// "Bootstrap" scene on the test's fresh data folder (the application entry fills the
// application scope and loads the saved level's scene, whose LevelInstaller fills the level
// scope and starts the game), waits for the lobby, and gives tests the services of both
// scopes. StartRace plays as the lobby's play button does: the main feature enters the race
// state and opens the game screen, whose drag area SetFinger's finger steers. Finishes are
// the main feature's (landing flight, the plane out of the race; the player's finish goes to
// the finish state, so no more bots are topped up and the race ends once the last plane is
// gone); the harness takes note of crashes, rebuilds and finishes.
class RaceHarness {
public:
    struct Options {
        std::string Level = "Level_001";
        // Bots per race (BotsPerLevelCount; the pool count is raised to it when smaller).
        int Bots = 10;
        int Seed = 1;
        // The developer cheat that makes the player's plane indestructible (bots keep the
        // indestructibility rule of the configuration).
        bool PlayerIndestructible = false;
        // Edits the authored bots configuration (content/config/assets/BotsConfig.json) before
        // the level reads it.
        std::function<void(Engine::Json&)> EditBots = nullptr;
        // The saved "PlayerState.json" to boot with, in place of one that saves Level.
        std::string SavedState = "";
        // Runs as inside the engine's editor (the editor's input settings and cheat keys).
        bool Editor = false;
        // The scene the program opens first, and what the test checks once it is loaded.
        std::string FirstScene = "Bootstrap";
        std::function<void()> OnFirstSceneLoaded = nullptr;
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

    // The play: runs frames until the race state has entered and the game screen's drag area
    // takes fingers.
    void StartRace();
    // The play as the player gives it: the lobby's play button tapped, then as StartRace.
    void TapPlay();
    // A finger pressed on the element's centre in one frame and lifted in the next; a held
    // steering finger is lifted first.
    void Tap(const Engine::Component& element);
    // After a level scene load (next level, back to menu): runs frames until the named scene's
    // new installer has started its game, then reads the new level scope. The notes of the
    // race before (planes, crashes, finishes) start anew.
    void FollowLevelLoad(const std::string& scene);
    // Holds one finger at the given screen fraction (0 left, 1 right); lifts it below 0.
    void SetFinger(float screenFraction);
    // Runs one fixed step (one frame of one fixed step) and takes note of the planes.
    void StepFixed();
    // True once the player has finished and no plane is left in the race.
    bool AllDone() const;
    // Runs frames until the task completes (at most 600), then reads it: its failure
    // reaches the caller.
    void Await(Engine::Task<> task, const char* what);
    // Runs frames until the predicate holds (at most 600); false when it never did.
    bool RunUntil(const std::function<bool()>& done);
    void SetPlayerIndestructible(bool value);

    // The landing models the finish service flies, in finish order.
    std::vector<Engine::SceneObject*> LandingModels() const;
    const std::vector<KalvoraGames::Zelvane::LevelObstacleInstance>& Obstacles() const;
    // The chase camera of the race state (null before the first enter).
    std::shared_ptr<KalvoraGames::Zelvane::GameplayVirtualCameraController> ChaseCamera() const;

    TestEngine Engine;
    // Every event the analytics service handed to its providers.
    std::shared_ptr<RecordingAnalyticsProvider> Analytics = std::make_shared<RecordingAnalyticsProvider>();
    std::shared_ptr<Engine::DI::Container> ApplicationScope;
    std::shared_ptr<Engine::DI::Container> LevelScope;
    KalvoraGames::Zelvane::LevelInstaller* Installer = nullptr;
    std::shared_ptr<KalvoraGames::Zelvane::GameUIService> UIService;
    std::shared_ptr<KalvoraGames::Zelvane::GameplayGameState> State;
    std::shared_ptr<KalvoraGames::Zelvane::GameEvents> Events;
    std::shared_ptr<KalvoraGames::Zelvane::TrackService> Track;
    std::shared_ptr<KalvoraGames::Zelvane::AirplaneService> Airplanes;
    std::shared_ptr<KalvoraGames::Zelvane::AirplanePilotService> Pilots;
    std::shared_ptr<KalvoraGames::Zelvane::MatchService> Match;
    std::shared_ptr<KalvoraGames::Zelvane::CheckPointService> CheckPoints;
    std::shared_ptr<KalvoraGames::Zelvane::FinishService> Finish;
    std::shared_ptr<KalvoraGames::Zelvane::FinishDataService> FinishData;
    // The game screen's drag area, once StartRace has opened it.
    KalvoraGames::Zelvane::DragComponent* DragArea = nullptr;
    // The current user plane (replaced by a rebuild after the player's crash).
    std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic> User;
    // The current plane of each id seen in the race, in order of appearance (a rebuilt plane
    // replaces the entry of its id).
    std::vector<std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>> Planes;
    // Planes taken out of the race by an accepted crash, in order.
    std::vector<std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>> Crashed;
    // Every AirplaneCrashed event, accepted or not, per plane id.
    std::map<int, int> CrashEvents;
    // Player deaths followed by a rebuild from the checkpoint snapshot.
    int UserDeaths = 0;
    // Finishes in the order the places were given.
    std::vector<FinishRecord> Finishes;
    // Ids of the planes that finished, in order of their places.
    std::vector<int> Finished;

private:
    struct Parts;

    std::filesystem::path PrepareContent(const Options& options);
    void SaveLevel();
    void Boot();
    bool WaitForLevel(std::int64_t previousInstaller);
    void ResolveServices();
    void WaitForRace();
    void NotePlanes();
    void NoteFlights();
    void HandleOnAirplaneCrashed(const std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>& plane);
    void HandleOnFinished(const std::shared_ptr<KalvoraGames::Zelvane::IAirplaneLogic>& plane);

    std::unique_ptr<Parts> _parts;
    Options _options;
    bool _started = false;
    bool _userFinished = false;
    bool _madeDebugOptions = false;
};

}  // namespace Testing
