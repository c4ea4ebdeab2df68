#include "tests/support/RaceHarness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

#include "analytics/Core/AnalyticsService.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/ContentScenes.h"
#include "engine/Assets/ProjectSettings.h"
#include "engine/Core/WallClock.h"
#include "engine/DI/ProjectContext.h"
#include "engine/DI/SceneContext.h"
#include "engine/Input/Input.h"
#include "engine/Loop/Application.h"
#include "engine/Loop/Time.h"
#include "engine/Motion/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/JsonText.h"
#include "engine/UI/Screen.h"
#include "game/Scripts/Airplane/AirplaneService.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilotService.h"
#include "game/Scripts/Analytics/FinishDataService.h"
#include "game/Scripts/Cheats/ICheatConfig.h"
#include "game/Scripts/CheckPoint/CheckPointService.h"
#include "game/Scripts/Config/ConfigSchemas.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"
#include "game/Scripts/Game/Finish/FinishService.h"
#include "game/Scripts/GlobalEvents/CustomDisposableAction.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/Input/DragComponent.h"
#include "game/Scripts/Input/GameplayInputService.h"
#include "game/Scripts/Installers/Level/LevelInstaller.h"
#include "game/Scripts/Match/MatchService.h"
#include "game/Scripts/State/GameFSM/GameplayGameState.h"
#include "game/Scripts/Track/TrackService.h"
#include "game/Scripts/UI/GameScreen/GameScreenViewLayout.h"
#include "game/Scripts/UI/GameUIService.h"
#include "game/Scripts/UI/IGameUIService.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewLayout.h"
#include "tests/support/ContentUIService.h"

namespace Testing {

using namespace KalvoraGames::Zelvane;

namespace {

constexpr int kLongestWaitFrames = 600;
constexpr const char* kBotsConfigFile = "config/assets/BotsConfig.json";

// The cheat configuration of a device build, with the player's indestructibility settable.
class SettableCheatConfig final : public ICheatConfig {
public:
    float SpeedMultiplier() const override { return 0.0f; }
    bool IsPlayerIndestructible() const override { return PlayerIndestructible; }
    bool IsAnimationPaused() const override { return false; }

    bool PlayerIndestructible = false;
};

template <class TConcrete, class TInterface>
std::shared_ptr<TConcrete> ResolveAs(Engine::DI::Container& scope) {
    auto concrete = std::dynamic_pointer_cast<TConcrete>(scope.Resolve<TInterface>());
    if (concrete == nullptr) {
        throw std::runtime_error("the composition binds another type than the harness reads");
    }
    return concrete;
}

// Runs its action in the update pass before every other component (the frame relay included).
class FlightRecorder final : public Engine::Component {
public:
    int ExecutionOrder() const override { return std::numeric_limits<int>::min() / 4; }
    void Update() override {
        if (OnUpdate) {
            OnUpdate();
        }
    }

    std::function<void()> OnUpdate;
};

bool IsUserPlane(const IAirplaneLogic& plane) {
    const auto pilot = plane.AirplanePilot();
    return pilot != nullptr && pilot->IsUser();
}

}  // namespace

struct RaceHarness::Parts {
    // The wall clock follows the simulated clock for the harness's lifetime, so whatever
    // reads it (the bots' noise timers, the pool's warm-up budget) gives the same result on
    // every run of a seed.
    Engine::WallClock::ScopedSource Clock{[] {
        return static_cast<std::int64_t>(std::llround(Engine::Time::realtimeSinceStartup() * 1000.0));
    }};
    std::shared_ptr<SettableCheatConfig> Cheats = std::make_shared<SettableCheatConfig>();
    std::vector<std::shared_ptr<CustomDisposableAction>> Subscriptions;
    std::shared_ptr<Engine::SceneObject> Recorder;
    // Each plane's flight after the last fixed step, by id.
    std::map<int, FinishRecord> Flights;
};

RaceHarness::RaceHarness(const Options& options) : _parts(std::make_unique<Parts>()), _options(options) {
    _parts->Cheats->PlayerIndestructible = options.PlayerIndestructible;
    const auto content = PrepareContent(options);
    const auto settings = Engine::ProjectSettings::Load(content.string());
    Engine::Time::SetFixedDeltaTime(settings.fixedDeltaTime);
    Engine::Physics::LoadLayerMatrix(settings);
    Engine::ContentScenes::Install(content.string());
    if (!ConfigTables::ConfigSchemas::LoadDatabase((content / "config/database.json").string())) {
        throw std::runtime_error("the configuration tables of " + content.string() + " did not load");
    }
    Engine::Random::InitState(options.Seed);
    // The program makes the debug options at start; the race state reads and resets them.
    if (DebugPanelOptions::Current() == nullptr) {
        DebugPanelOptions::CreateCurrent();
        _madeDebugOptions = true;
    }
    SaveLevel();
    Boot();
    ResolveServices();
}

RaceHarness::~RaceHarness() {
    // An open widget tree holds the UI service (and it the tree): close every widget, then
    // give the service the frame in which it lets closed widgets go.
    if (UIService != nullptr) {
        auto close = UIService->CloseAllAsync();
        RunUntil([&] { return close.IsCompleted(); });
        Engine.RunFrames(1);
    }
    for (auto& subscription : _parts->Subscriptions) {
        subscription->Dispose();
    }
    if (_parts->Recorder != nullptr) {
        Engine::DestroyImmediate(_parts->Recorder);
    }
    if (_madeDebugOptions) {
        DebugPanelOptions::ResetCurrent();
    }
}

// The authored content, or a copy in the data folder when the bots are changed.
std::filesystem::path RaceHarness::PrepareContent(const Options& options) {
    const std::filesystem::path authored = Engine::ContentFolder::Locate();
    auto bots = Engine::JsonText::ReadFile((authored / kBotsConfigFile).string());
    const bool sameCount = bots.value("BotsPerLevelCount", 0) == options.Bots;
    if (sameCount && !options.EditBots) {
        return authored;
    }
    const auto copy = Engine.DataPath() / "content";
    std::filesystem::copy(authored, copy, std::filesystem::copy_options::recursive);
    bots["BotsPerLevelCount"] = options.Bots;
    bots["BotsPerLevelPoolCount"] = std::max(bots.value("BotsPerLevelPoolCount", 0), options.Bots);
    if (options.EditBots) {
        options.EditBots(bots);
    }
    std::ofstream(copy / kBotsConfigFile) << bots.dump(1);
    return copy;
}

// The entry plays the saved level: a level other than the first is saved before the boot.
void RaceHarness::SaveLevel() {
    if (!_options.SavedState.empty()) {
        std::ofstream(Engine.DataPath() / "PlayerState.json") << _options.SavedState;
        return;
    }
    constexpr std::string_view prefix = "Level_";
    if (_options.Level.rfind(prefix, 0) != 0) {
        throw std::runtime_error("not a level scene: " + _options.Level);
    }
    const int level = std::stoi(_options.Level.substr(prefix.size()));
    if (level != 1) {
        std::ofstream(Engine.DataPath() / "PlayerState.json")
            << R"({"LevelData":{"LevelId":)" << level << "}}";
    }
}

// Boots as the program does. The composition root is filled while the bootstrap scene
// wakes, before its initialisables run: the harness then puts its cheats in place and adds
// its recording analytics provider, and waits for the level's initialiser.
void RaceHarness::Boot() {
    Engine::Application::SetIsEditor(_options.Editor);
    Engine::SceneManager::LoadScene(_options.FirstScene);
    if (_options.OnFirstSceneLoaded) {
        _options.OnFirstSceneLoaded();
    }
    const bool composed = RunUntil([] {
        return Engine::DI::ProjectContext::HasContainer() &&
               Engine::DI::ProjectContext::Container()->HasBinding<ICheatConfig>();
    });
    if (!composed) {
        throw std::runtime_error("the Bootstrap scene did not fill the application scope");
    }
    ApplicationScope = Engine::DI::ProjectContext::Container();
    ApplicationScope->Rebind<ICheatConfig>().FromInstance(_parts->Cheats);
    ApplicationScope->Resolve<KalvoraGames::AnalyticService::AnalyticsService>()->RegisterAnalyticsProvider(
        Analytics);
    if (!WaitForLevel(0)) {
        throw std::runtime_error("the level " + _options.Level + " did not initialise within " +
                                 std::to_string(kLongestWaitFrames) + " frames");
    }
}

// True once an installer other than the previous one has started its level's game.
bool RaceHarness::WaitForLevel(std::int64_t previousInstaller) {
    const bool started = RunUntil([this, previousInstaller] {
        Installer = Engine::FindObjectOfType<LevelInstaller>();
        return Installer != nullptr && Installer->GetInstanceID() != previousInstaller &&
               Installer->IsStarted();
    });
    if (started) {
        LevelScope = Engine::DI::SceneContext::ForScene(*Installer->sceneObject().scene())->container();
    }
    return started;
}

void RaceHarness::FollowLevelLoad(const std::string& scene) {
    const std::int64_t previous = Installer != nullptr ? Installer->GetInstanceID() : 0;
    if (!WaitForLevel(previous) || Engine::SceneManager::GetActiveScene()->name() != scene) {
        throw std::runtime_error("the lobby of " + scene + " did not show within " +
                                 std::to_string(kLongestWaitFrames) + " frames");
    }
    for (auto& subscription : _parts->Subscriptions) {
        subscription->Dispose();
    }
    _parts->Subscriptions.clear();
    _parts->Flights.clear();
    DragArea = nullptr;
    User = nullptr;
    Planes.clear();
    Crashed.clear();
    CrashEvents.clear();
    UserDeaths = 0;
    Finishes.clear();
    Finished.clear();
    _started = false;
    _userFinished = false;
    ResolveServices();
}

void RaceHarness::ResolveServices() {
    auto& level = *LevelScope;
    State = ResolveAs<GameplayGameState, IGameplayGameState>(level);
    Events = ResolveAs<GameEvents, IGameEvents>(level);
    Track = ResolveAs<TrackService, ITrackService>(level);
    Airplanes = ResolveAs<AirplaneService, IAirplaneService>(level);
    Pilots = ResolveAs<AirplanePilotService, IAirplanePilotService>(level);
    Match = ResolveAs<MatchService, IMatchService>(level);
    CheckPoints = ResolveAs<CheckPointService, ICheckPointService>(level);
    Finish = ResolveAs<FinishService, IFinishService>(level);
    FinishData = ApplicationScope->Resolve<FinishDataService>();
    UIService = ResolveAs<GameUIService, IGameUIService>(*ApplicationScope);
    auto& parts = *_parts;
    // Before the frame's update reaches the game loop (where finishes are found): where every
    // plane is after the frame's fixed steps, for the finish records.
    if (parts.Recorder == nullptr) {
        parts.Recorder = Engine::SceneObject::Create("RaceHarnessRecorder");
        Engine::SceneManager::DontDestroyOnLoad(*parts.Recorder);
        parts.Recorder->AddComponent<FlightRecorder>()->OnUpdate = [this] { NoteFlights(); };
    }
    parts.Subscriptions.push_back(Events->AirplaneCrashed().Subscribe(
        [this](std::shared_ptr<IAirplaneLogic> plane) { HandleOnAirplaneCrashed(plane); }));
    for (auto* event : {&Events->PlayerFinished(), &Events->BotFinished()}) {
        parts.Subscriptions.push_back(
            event->Subscribe([this](std::shared_ptr<IAirplaneLogic> plane) { HandleOnFinished(plane); }));
    }
}

// The lobby's play: the main feature switches to the race state and opens the game screen,
// whose drag area then takes the fingers.
void RaceHarness::StartRace() {
    Events->PlayInitiated().Emit();
    WaitForRace();
}

void RaceHarness::TapPlay() {
    auto* lobby = Engine::FindObjectOfType<LobbyScreenViewLayout>();
    if (lobby == nullptr || lobby->PlayButton() == nullptr) {
        throw std::runtime_error("no lobby with a play button is shown");
    }
    Tap(*lobby->PlayButton());
    WaitForRace();
}

void RaceHarness::Tap(const Engine::Component& element) {
    SetFinger(-1.0f);
    ContentUIService::Tap(Engine, element);
}

void RaceHarness::WaitForRace() {
    const bool racing = RunUntil([this] {
        auto* screen = Engine::FindObjectOfType<GameScreenViewLayout>();
        DragArea = screen == nullptr ? nullptr : screen->DragComponent.Get();
        return Airplanes->UserPlayer() != nullptr && DragArea != nullptr &&
               DragArea->State() == DragComponent::EState::Active;
    });
    if (!racing) {
        throw std::runtime_error("the race did not start within " + std::to_string(kLongestWaitFrames) +
                                 " frames of the play");
    }
    _started = true;
    NotePlanes();
}

void RaceHarness::SetFinger(float screenFraction) {
    if (screenFraction < 0.0f) {
        Engine::Input::SetTouches({});
        return;
    }
    Engine::Input::SetTouches(
        {{0, Engine::Vector2(screenFraction * static_cast<float>(Engine::Screen::width()), 100.0f)}});
}

void RaceHarness::StepFixed() {
    Engine.RunFixedSteps(1);
    NotePlanes();
}

void RaceHarness::NotePlanes() {
    for (const auto& plane : Airplanes->GetAirplanesInner()) {
        const auto sameId = [&](const auto& other) { return other->PlayerId() == plane->PlayerId(); };
        if (auto found = std::find_if(Planes.begin(), Planes.end(), sameId); found != Planes.end()) {
            *found = plane;
        } else {
            Planes.push_back(plane);
        }
        if (IsUserPlane(*plane) && plane != User) {
            if (User != nullptr && std::find(Crashed.begin(), Crashed.end(), User) != Crashed.end()) {
                ++UserDeaths;
            }
            User = plane;
        }
    }
}

bool RaceHarness::AllDone() const {
    return _started && _userFinished && Airplanes->GetAirplanesInner().empty();
}

void RaceHarness::Await(Engine::Task<> task, const char* what) {
    RunUntil([&] { return task.IsCompleted(); });
    if (!task.IsCompleted()) {
        throw std::runtime_error(std::string(what) + " did not complete within " +
                                 std::to_string(kLongestWaitFrames) + " frames");
    }
    task.GetResult();
}

bool RaceHarness::RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; !done() && frame < kLongestWaitFrames; ++frame) {
        Engine.RunFrames(1);
    }
    return done();
}

void RaceHarness::SetPlayerIndestructible(bool value) {
    _parts->Cheats->PlayerIndestructible = value;
}

std::vector<Engine::SceneObject*> RaceHarness::LandingModels() const {
    std::vector<Engine::SceneObject*> models;
    if (auto* root = Engine::SceneObject::Find("FinishService")) {
        for (int i = 0; i < root->transform().childCount(); ++i) {
            models.push_back(&root->transform().GetChild(i).sceneObject());
        }
    }
    return models;
}

const std::vector<LevelObstacleInstance>& RaceHarness::Obstacles() const {
    return State->Obstacles();
}

std::shared_ptr<GameplayVirtualCameraController> RaceHarness::ChaseCamera() const {
    return State->GameplayCameraController();
}

// The race state has answered the crash already (it subscribed first): a plane it took out
// of the race is disposed by now.
void RaceHarness::HandleOnAirplaneCrashed(const std::shared_ptr<IAirplaneLogic>& plane) {
    ++CrashEvents[plane->PlayerId().Id];
    if (plane->State() == EAirplaneLogicState::Disposed &&
        std::find(Crashed.begin(), Crashed.end(), plane) == Crashed.end()) {
        Crashed.push_back(plane);
    }
}

void RaceHarness::NoteFlights() {
    for (const auto& plane : Airplanes->GetAirplanesInner()) {
        auto& flight = _parts->Flights[plane->PlayerId().Id];
        flight.PlayerId = plane->PlayerId();
        flight.IsUser = IsUserPlane(*plane);
        if (const auto physics = plane->PhysicsController()) {
            flight.Strafe = physics->Strafe();
            flight.TraveledDistance = physics->TraveledDistance();
            flight.Position = physics->Position();
        }
    }
}

// The main feature has flown the plane to its landing and taken it out of the race already
// (it subscribed first); the flight noted after the last fixed step is where it crossed the
// line (the finish is found in the update after it).
void RaceHarness::HandleOnFinished(const std::shared_ptr<IAirplaneLogic>& plane) {
    FinishRecord record = _parts->Flights[plane->PlayerId().Id];
    record.PlayerId = plane->PlayerId();
    const auto info = Match->FindPlayerParticipantInfo(plane->PlayerId());
    record.Place = info ? info->Place : 0;
    Finishes.push_back(record);
    Finished.push_back(record.PlayerId.Id);
    _userFinished = _userFinished || record.IsUser;
}

}  // namespace Testing
