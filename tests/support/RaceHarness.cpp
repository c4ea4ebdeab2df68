#include "tests/support/RaceHarness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Assets/AssetStore.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/ContentScenes.h"
#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Assets/ProjectSettings.h"
#include "engine/Core/WallClock.h"
#include "engine/Input/Input.h"
#include "engine/Loop/Time.h"
#include "engine/Motion/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ResourcesStorageData.h"
#include "framework/audio-service/Logic/AudioService.h"
#include "framework/audio-service/Logic/Middleware/MiddlewareWrapper.h"
#include "framework/audio-service/Logic/Prefs/AudioSettingsPreferencesWrapper.h"
#include "framework/core/Services/ApplicationService.h"
#include "framework/core/Services/AssetServicePrototypeProvider.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/Airplane/AirplaneService.h"
#include "game/Scripts/Airplane/Bots/BotsConfig.h"
#include "game/Scripts/Airplane/Features/AirplaneDeathFeature.h"
#include "game/Scripts/Airplane/Features/AirplaneIndestructibleFeature.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"
#include "game/Scripts/Airplane/Modifiers/DefaultMovementPhysicsConfigModificator.h"
#include "game/Scripts/Airplane/Physics/AirplanePhysicsService.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsService.h"
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsService.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilotService.h"
#include "game/Scripts/Airplane/Sounds/AirplaneSoundService.h"
#include "game/Scripts/Airplane/Sounds/AirplaneSoundsConfig.h"
#include "game/Scripts/Airplane/View/AirplaneViewService.h"
#include "game/Scripts/AnimatedComponent/AnimatedComponentService.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformConfigs.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformService.h"
#include "game/Scripts/Cheats/ICheatConfig.h"
#include "game/Scripts/CheckPoint/CheckPointService.h"
#include "game/Scripts/CollisionRegistry/CollisionRegistryService.h"
#include "game/Scripts/Config/ConfigSchemas.h"
#include "game/Scripts/Game/Finish/FinishService.h"
#include "game/Scripts/Game/GameplayCamera/GameplayCameraConfig.h"
#include "game/Scripts/Game/GameplayCamera/GameplayVirtualCameraController.h"
#include "game/Scripts/Game/GameplayCamera/SceneVirtualCameraKeyValueRepository.h"
#include "game/Scripts/Game/GameplayCamera/VirtualCameraService.h"
#include "game/Scripts/GameLoop/GameLoopOrderList.h"
#include "game/Scripts/GameLoop/GameLoopService.h"
#include "game/Scripts/GlobalEvents/CustomDisposableAction.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/Input/DragComponent.h"
#include "game/Scripts/Input/GameplayInputConfig.h"
#include "game/Scripts/Input/GameplayInputService.h"
#include "game/Scripts/Input/ViewportPointInput.h"
#include "game/Scripts/Interpolation/InterpolationService.h"
#include "game/Scripts/LevelDesign/LevelDesign.h"
#include "game/Scripts/LevelDesign/LevelObstaclesBuilder.h"
#include "game/Scripts/MVVM/Factory/ViewBehaviourFactory.h"
#include "game/Scripts/MVVM/Factory/ViewLayoutFactory.h"
#include "game/Scripts/Match/MatchService.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "game/Scripts/Obstacle/ObstacleConfigs.h"
#include "game/Scripts/Obstacle/ObstacleService.h"
#include "game/Scripts/Obstacle/Physics/ObstaclePhysicsService.h"
#include "game/Scripts/Obstacle/View/ObstacleViewService.h"
#include "game/Scripts/Pool/PreprocessorPool/AirplanePoolItemPreprocessor.h"
#include "game/Scripts/Pool/PreprocessorPool/PreprocessorPool.h"
#include "game/Scripts/Pool/PreprocessorPool/TrailRendererPoolItemPreprocessor.h"
#include "game/Scripts/Pool/PreprocessorPool/TypedPreprocessorsAggregator.h"
#include "game/Scripts/Pool/SceneObjectPoolService.h"
#include "game/Scripts/Track/SceneAssetsHolder.h"
#include "game/Scripts/Track/TrackConfigs.h"
#include "game/Scripts/Track/TrackService.h"
#include "game/Scripts/TrackFollower/TrackFollowerService.h"
#include "game/Scripts/TrackPoint/TrackPointService.h"

namespace Testing {

using namespace KalvoraGames::Zelvane;

namespace {

// The race state's repeat window for crashes of one plane, in seconds of game time.
constexpr float kCrashedTimeThrottleSeconds = 0.5f;
// Frames an asynchronous start-up step (template loads, the death effects' template) may
// take before the harness gives up.
constexpr int kLongestLoadFrames = 600;

// The cheat configuration of a device build, with the player's indestructibility settable.
class RaceCheatConfig final : public ICheatConfig {
public:
    explicit RaceCheatConfig(bool playerIndestructible) : _playerIndestructible(playerIndestructible) {}
    float SpeedMultiplier() const override { return 0.0f; }
    bool IsPlayerIndestructible() const override { return _playerIndestructible; }
    bool IsAnimationPaused() const override { return false; }

private:
    bool _playerIndestructible;
};

}  // namespace

struct RaceHarness::Services {
    // The wall clock follows the simulated clock for the harness's lifetime, so whatever
    // reads it (the bots' noise timers, the pool's warm-up budget) gives the same result on
    // every run of a seed.
    Engine::WallClock::ScopedSource Clock{[] {
        return static_cast<std::int64_t>(std::llround(Engine::Time::realtimeSinceStartup() * 1000.0));
    }};
    // Configuration assets (input, bots, camera, sounds) are read from here.
    std::unique_ptr<Engine::AssetStore> Configs;
    // Application-scope instances: the scope hands out, but does not dispose, instances bound
    // under non-disposable interfaces, so the harness ends them after the level scope.
    std::shared_ptr<Engine::SceneObject> PoolStash;
    std::shared_ptr<KalvoraGames::Pooling::SceneObjectsPool> Pool;
    std::shared_ptr<SceneObjectPoolService> PoolService;
    std::shared_ptr<KalvoraGames::Audio::AudioService> Audio;
    Engine::Ref<SceneAssetsHolder> Holder;
    std::shared_ptr<Death::IAirplaneDeathFeature> Death;
    std::shared_ptr<Death::IAirplaneIndestructibleFeature> Indestructible;
    std::shared_ptr<LevelObstaclesBuilder> ObstaclesBuilder;
    std::vector<std::shared_ptr<CustomDisposableAction>> Subscriptions;
    // The race state's late step (the chase camera).
    IGameLoopService::Handler LateUpdate;
};

RaceHarness::RaceHarness(const Options& options)
    : _services(std::make_unique<Services>()), _options(options) {
    const std::string content = Engine::ContentFolder::Locate();
    Engine::Physics::LoadLayerMatrix(Engine::ProjectSettings::Load(content));
    Engine::ContentScenes::Install(content);
    if (!ConfigTables::ConfigSchemas::LoadDatabase(content + "/config/database.json")) {
        throw std::runtime_error("the configuration tables of " + content + " did not load");
    }
    Engine::Random::InitState(options.Seed);
    _services->Configs = std::make_unique<Engine::AssetStore>(content);

    BuildApplicationScope(content);
    Engine::SceneManager::LoadScene(options.Level);
    Engine.RunFrames(1);

    LevelScope = std::make_shared<Engine::DI::Container>(ApplicationScope);
    LevelScope->Install([this](Engine::DI::Container& level) { BuildLevelScope(level); });

    // The level initialiser: the death effects' template must be loaded before a death.
    auto& s = *_services;
    s.Death = LevelScope->Resolve<Death::IAirplaneDeathFeature>();
    Await(s.Death->Initialize(nullptr), "the death feature's initialisation");
    s.Indestructible = LevelScope->Resolve<Death::IAirplaneIndestructibleFeature>();

    Events = std::dynamic_pointer_cast<GameEvents>(LevelScope->Resolve<IGameEvents>());
    GameLoop = std::dynamic_pointer_cast<GameLoopService>(LevelScope->Resolve<IGameLoopService>());
    Track = std::dynamic_pointer_cast<TrackService>(LevelScope->Resolve<ITrackService>());
    Airplanes = std::dynamic_pointer_cast<AirplaneService>(LevelScope->Resolve<IAirplaneService>());
    Pilots = std::dynamic_pointer_cast<AirplanePilotService>(LevelScope->Resolve<IAirplanePilotService>());
    Match = std::dynamic_pointer_cast<MatchService>(LevelScope->Resolve<IMatchService>());
    CheckPoints = std::dynamic_pointer_cast<CheckPointService>(LevelScope->Resolve<ICheckPointService>());
    Input = std::dynamic_pointer_cast<GameplayInputService>(LevelScope->Resolve<IGameplayInputService>());
    ObstacleLogics = std::dynamic_pointer_cast<ObstacleService>(LevelScope->Resolve<IObstacleService>());
    Finish = std::dynamic_pointer_cast<FinishService>(LevelScope->Resolve<IFinishService>());
    s.ObstaclesBuilder = LevelScope->Instantiate<LevelObstaclesBuilder>();

    Await(Track->InitializeTrack(nullptr), "the track's initialisation");
    s.Subscriptions.push_back(Events->AirplaneCrashed().Subscribe(
        [this](std::shared_ptr<IAirplaneLogic> plane) { HandleOnAirplaneCrashed(plane); }));
    s.Subscriptions.push_back(Events->PlayerFinished().Subscribe(
        [this](std::shared_ptr<IAirplaneLogic> plane) { HandleOnFinished(plane); }));
    s.Subscriptions.push_back(Events->BotFinished().Subscribe(
        [this](std::shared_ptr<IAirplaneLogic> plane) { HandleOnFinished(plane); }));
}

RaceHarness::~RaceHarness() {
    _tearingDown = true;
    Engine::Input::SetTouches({});
    auto& s = *_services;
    s.Subscriptions.clear();
    if (s.LateUpdate != nullptr) {
        GameLoop->RemoveLateUpdate(s.LateUpdate);
        s.LateUpdate = nullptr;
    }
    if (ChaseCamera != nullptr) {
        ChaseCamera->Dispose();
    }
    // The race state's disposal takes its obstacles down before the scope ends.
    if (s.ObstaclesBuilder != nullptr) {
        s.ObstaclesBuilder->Destroy(_obstacles);
    }
    s.ObstaclesBuilder.reset();
    s.Death.reset();
    s.Indestructible.reset();
    if (LevelScope != nullptr) {
        LevelScope->Dispose();
    }
    if (s.Audio != nullptr) {
        s.Audio->Dispose();
    }
    if (s.PoolService != nullptr) {
        s.PoolService->Dispose();
    }
    if (s.Pool != nullptr && s.Pool->State() == KalvoraGames::Pooling::SceneObjectsPool::EState::Ready) {
        s.Pool->Dispose();
    }
    if (ApplicationScope != nullptr) {
        ApplicationScope->Dispose();
    }
    if (s.PoolStash != nullptr) {
        Engine::DestroyImmediate(s.PoolStash);
    }
}

// The application-scope bindings a race needs, in the order the game's entry makes them:
// application service, cheat settings, frame relay, asset service, world-object pool with
// its preprocessors, audio.
void RaceHarness::BuildApplicationScope(const std::string& content) {
    ApplicationScope = std::make_shared<Engine::DI::Container>();
    auto& app = *ApplicationScope;
    app.Bind<KalvoraGames::Core::ApplicationService>()
        .As<KalvoraGames::Core::IApplicationService, KalvoraGames::Core::ApplicationService>()
        .AsSingle();
    app.Bind<ICheatConfig>().FromInstance(std::make_shared<RaceCheatConfig>(_options.PlayerIndestructible));
    Relay = SequentialUpdate::Create();
    app.Bind<KalvoraGames::Base::IUpdateSender>().FromInstance(Relay);
    auto assets = std::make_shared<KalvoraGames::AssetService::KeyedAssetsService>(
        std::make_shared<KalvoraGames::AssetService::ResourcesStorageData>(),
        std::make_shared<Engine::KeyedAssetStore>(content));
    app.Bind<KalvoraGames::AssetService::IAssetsService>().FromInstance(assets);

    auto& s = *_services;
    s.PoolStash = Engine::SceneObject::Create("SceneObjectsPoolStash");
    Engine::SceneManager::DontDestroyOnLoad(*s.PoolStash);
    auto pool = std::make_shared<KalvoraGames::Pooling::SceneObjectsPool>(
        std::make_shared<KalvoraGames::Core::AssetServicePrototypeProvider>(assets),
        std::make_shared<KalvoraGames::Pooling::DefaultSceneObjectFactory>(), s.PoolStash->transform());
    auto poolService = std::make_shared<SceneObjectPoolService>(pool);
    s.Pool = pool;
    s.PoolService = poolService;
    app.Bind<KalvoraGames::Pooling::SceneObjectsPool>().FromInstance(pool);
    app.Bind<ISceneObjectPoolService>().FromInstance(poolService);
    auto aggregator = std::make_shared<TypedPreprocessorsAggregator>();
    aggregator->AddPreprocessor<Engine::TrailRenderer>(std::make_shared<TrailRendererPoolItemPreprocessor>());
    aggregator->AddPreprocessor<AirplaneViewSkinPoolItem>(
        std::make_shared<AirplanePoolItemPreprocessor>(aggregator));
    app.Bind<ITypedPreprocessorsAggregator>().FromInstance(aggregator);
    app.Bind<IPreprocessorPool>().FromInstance(std::make_shared<PreprocessorPool>(poolService, aggregator));

    auto audio = std::make_shared<KalvoraGames::Audio::AudioService>(
        std::make_shared<KalvoraGames::Audio::AudioSettingsPreferencesWrapper>(),
        std::make_shared<KalvoraGames::Audio::Middleware::MiddlewareWrapper>());
    app.Bind<KalvoraGames::Audio::IAudioService>().FromInstance(audio);
    s.Audio = audio;
    Await(audio->Initialize(nullptr), "the audio service's initialisation");
}

// The level scope's bindings, in the order the level installer makes them; the state
// machine, the main feature, the inventory, the previews and the decorations are not part of
// a harness race.
void RaceHarness::BuildLevelScope(Engine::DI::Container& level) {
    auto& s = *_services;
    auto* holder = Engine::FindObjectOfType<SceneAssetsHolder>();
    if (holder == nullptr) {
        throw std::runtime_error("scene " + _options.Level + " has no SceneAssetsHolder");
    }
    s.Holder = Engine::Ref<SceneAssetsHolder>(holder);
    level.Bind<SceneAssetsHolder>().FromInstance(s.Holder.Lock());

    // Events.
    level.Bind<GameEvents>().As<IGameEvents>().AsSingle().NonLazy();
    // Input settings (the device's, not the editor's).
    level.Bind<GameplayInputConfig>().FromInstance(std::make_shared<GameplayInputConfig>(
        s.Configs->LoadConfig<GameplayInputConfig>("GameplayInputConfig")));
    // Configuration lookups.
    level.Bind<AirplaneConfigs>().AsSingle().NonLazy();
    level.Bind<ObstacleConfigs>().AsSingle().NonLazy();
    level.Bind<TrackConfigs>().AsSingle().NonLazy();
    level.Bind<AnimatedTransformConfigs>().AsSingle().NonLazy();
    // Configuration assets.
    level.Bind<BotsConfig>().FromInstance(
        std::make_shared<BotsConfig>(s.Configs->LoadConfig<BotsConfig>("BotsConfig")));
    level.Bind<GameplayCameraConfig>().FromInstance(std::make_shared<GameplayCameraConfig>(
        s.Configs->LoadConfig<GameplayCameraConfig>("GameplayCameraConfig")));
    level.Bind<AirplaneSoundsConfig>().FromInstance(std::make_shared<AirplaneSoundsConfig>(
        s.Configs->LoadConfig<AirplaneSoundsConfig>("AirplaneSoundsConfig")));
    // View behaviours over the world pool's layouts. Bound only as the behaviour factory,
    // so the scope never disposes the layout factory (which would dispose the shared pool).
    auto layouts = std::make_shared<ViewLayoutFactory>(
        ApplicationScope->Resolve<KalvoraGames::Pooling::SceneObjectsPool>(),
        ApplicationScope->Resolve<KalvoraGames::Core::IApplicationService>());
    level.Bind<KalvoraGames::MVVM::IViewBehaviourFactory>().FromInstance(
        std::make_shared<ViewBehaviourFactory>(layouts, level));
    // Service factories.
    level.BindFactory<AirplaneSoundService>().NonLazy();
    level.BindFactory<AirplanePhysicsService, Engine::Transform*>().NonLazy();
    level.BindFactory<AirplaneViewService, Engine::Transform*>().NonLazy();
    level.BindFactory<MovementPhysicsService, Engine::Transform*>().NonLazy();
    level.BindFactory<ObstaclesPhysicsService, Engine::Transform*>().NonLazy();
    level.BindFactory<ObstaclePhysicsService, Engine::Transform*>().NonLazy();
    level.BindFactory<ObstacleViewService, Engine::Transform*>().NonLazy();
    // The game loop, initialised with the level's order list before any feature.
    level.Bind<GameLoopService>().As<IGameLoopService>().AsSingle().NonLazy();
    const auto orders = GameLoopOrderList::CreateLevelOrder();
    GameLoopOrderList::CheckAllOrderNamesUsed(orders);
    level.Resolve<IGameLoopService>()->Initialize(orders);
    // The level scene's camera rig.
    auto cameras = Engine::Ref<SceneVirtualCameraKeyValueRepository>(
        Engine::FindObjectOfType<SceneVirtualCameraKeyValueRepository>());
    if (!cameras) {
        throw std::runtime_error("scene " + _options.Level + " has no SceneVirtualCameraKeyValueRepository");
    }
    level.Bind<IVirtualCameraKeyValueRepository>().FromInstance(cameras.Lock());
    // Features.
    level.Bind<CollisionRegistry::CollisionRegistryService>()
        .As<CollisionRegistry::ICollisionRegistryService>()
        .AsSingle()
        .NonLazy();
    level.Bind<VirtualCameraService>().As<IVirtualCameraService>().AsSingle().NonLazy();
    level.Bind<ViewportPointInput>().As<IViewportPointInput>().AsSingle().NonLazy();
    level.Bind<InterpolationService>().As<IInterpolationService>().AsSingle().NonLazy();
    level.Bind<TrackService>().As<ITrackService>().AsSingle().NonLazy();
    level.Bind<AirplaneService>().As<IAirplaneService>().AsSingle().NonLazy().FromMethod(
        [](Engine::DI::Container& scope) {
            auto physics = scope.Resolve<AirplanePhysicsService::Factory>();
            auto views = scope.Resolve<AirplaneViewService::Factory>();
            auto sounds = scope.Resolve<AirplaneSoundService::Factory>();
            return std::make_shared<AirplaneService>(
                [physics](Engine::Transform* parent) { return physics->Create(parent); },
                [views](Engine::Transform* parent) { return views->Create(parent); },
                [sounds] { return sounds->Create(); }, scope.Resolve<ITrackService>(),
                scope.Resolve<IGameLoopService>(),
                scope.Resolve<CollisionRegistry::ICollisionRegistryService>(),
                scope.Resolve<IInterpolationService>(), scope.Resolve<ISceneObjectPoolService>(),
                scope.Resolve<IGameEvents>());
        });
    level.Bind<ObstacleService>().As<IObstacleService>().AsSingle().NonLazy();
    level.Bind<TrackPointService>().As<ITrackPointService>().AsSingle().NonLazy();
    level.Bind<AirplanePilotService>().As<IAirplanePilotService>().AsSingle().NonLazy();
    level.Bind<MatchService>().As<IMatchService>().AsSingle().NonLazy();
    level.Bind<AnimatedTransformService>().As<IAnimatedTransformService>().AsSingle().NonLazy();
    level.Bind<TrackFollowerService>().As<ITrackFollowerService>().AsSingle().NonLazy();
    level.Bind<AnimatedComponentService>().As<IAnimatedComponentService>().AsSingle().NonLazy();
    level.Bind<GameplayInputService>().As<IGameplayInputService>().AsSingle().NonLazy();
    level.Bind<CheckPointService>().As<ICheckPointService>().AsSingle().NonLazy();
    level.Bind<FinishService>().As<IFinishService>().AsSingle().NonLazy();
    level.Bind<Death::AirplaneDeathFeature>().As<Death::IAirplaneDeathFeature>().AsSingle().NonLazy();
    level.Bind<Death::AirplaneIndestructibleFeature>()
        .As<Death::IAirplaneIndestructibleFeature>()
        .AsSingle()
        .NonLazy();
}

template <class T>
T RaceHarness::Await(Engine::Task<T> task, const char* what) {
    for (int frame = 0; !task.IsCompleted() && frame < kLongestLoadFrames; ++frame) {
        Engine.RunFrames(1);
    }
    if (!task.IsCompleted()) {
        throw std::runtime_error(std::string(what) + " did not complete within " +
                                 std::to_string(kLongestLoadFrames) + " frames");
    }
    return task.GetResult();
}

void RaceHarness::Await(Engine::Task<> task, const char* what) {
    for (int frame = 0; !task.IsCompleted() && frame < kLongestLoadFrames; ++frame) {
        Engine.RunFrames(1);
    }
    if (!task.IsCompleted()) {
        throw std::runtime_error(std::string(what) + " did not complete within " +
                                 std::to_string(kLongestLoadFrames) + " frames");
    }
    task.GetResult();
}

std::shared_ptr<IMovementPhysicsConfigModificator> RaceHarness::Modificator(
    const AirplaneConfigId& id) const {
    const auto* row = Airplanes->GetAirplanePhysicsConfig(id);
    if (row == nullptr) {
        throw std::runtime_error("no physics row for a plane of the race");
    }
    return std::make_shared<DefaultMovementPhysicsConfigModificator>(*row);
}

std::shared_ptr<IAirplaneLogic> RaceHarness::CreateUserPlane(PlayerUniqueId id,
                                                             const AirplaneConfigId& config) {
    Input->ResetInput();
    const bool hadUser = Airplanes->UserPlayer() != nullptr;
    auto plane = Airplanes->CreateLogic(id, config, Pilots->CreatePilot(Input->TouchPositionUserInput()),
                                        Modificator(config));
    User = plane;
    TrackPlane(plane);
    FollowWithCamera(plane, hadUser);
    return plane;
}

// The race state's camera steps of a new player plane: the Game camera live (cut when a user
// plane existed already), the chase camera made once and pointed at the plane.
void RaceHarness::FollowWithCamera(const std::shared_ptr<IAirplaneLogic>& plane, bool isInstant) {
    auto* camera =
        LevelScope->Resolve<IVirtualCameraService>()->EnableCameraByKey(EVirtualCameraKey::Game, isInstant);
    if (ChaseCamera == nullptr) {
        ChaseCamera = std::make_shared<GameplayVirtualCameraController>(
            *LevelScope->Resolve<GameplayCameraConfig>(), Track, LevelScope->Resolve<IInterpolationService>(),
            camera);
    }
    ChaseCamera->SetCameraTarget(plane);
}

// The main feature's opening of the race screen, reduced to its drag area: a canvas over the
// whole screen, its drag area set Active and handed to the input service. The touch input
// reads the fingers over that area itself; no event system is made (it allocates every frame
// a finger is down and nothing of the race reads what it routes).
void RaceHarness::OpenGameScreen() {
    auto screen = Engine::SceneObject::Create("GameScreen");
    const auto stretch = [](Engine::SceneObject& object) {
        auto* rect = object.AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    };
    stretch(*screen);
    screen->AddComponent<Engine::Canvas>();
    auto area = Engine::SceneObject::Create("DragComponent", &screen->transform());
    stretch(*area);
    DragArea = area->AddComponent<DragComponent>();
    DragArea->SetState(DragComponent::EState::Active);
    Input->SetDragComponent(DragArea);
}

std::shared_ptr<IAirplaneLogic> RaceHarness::CreateBotPlane(PlayerUniqueId id, const AirplaneConfigId& config,
                                                            std::shared_ptr<const BotConfig> botConfig) {
    auto plane =
        Airplanes->CreateLogic(id, config, Pilots->CreatePilot(std::move(botConfig)), Modificator(config));
    TrackPlane(plane);
    return plane;
}

void RaceHarness::TrackPlane(const std::shared_ptr<IAirplaneLogic>& plane) {
    const auto sameId = [&](const auto& other) { return other->PlayerId() == plane->PlayerId(); };
    if (auto found = std::find_if(Planes.begin(), Planes.end(), sameId); found != Planes.end()) {
        *found = plane;
    } else {
        Planes.push_back(plane);
    }
}

// The race state's enter sequence, without the camera, the debug values and the race
// statistics. Ids count from 1 (the user), the bots taking the next ones in order.
void RaceHarness::StartRace() {
    auto& s = *_services;
    Airplanes->DisposeAllAirplanes();
    const auto& botConfigs = Pilots->BotConfigs();
    if (_options.Bots > 0 && botConfigs.empty()) {
        throw std::runtime_error("BotsConfig has no bot configurations");
    }
    const AirplaneConfigId userPlane(AirplaneViewConfigId("airplane_001"),
                                     AirplanePhysConfigId("airplane_phys_001"));
    for (const auto& config : botConfigs) {
        Await(Airplanes->CacheTemplatesAsync(config->AirplaneConfigId), "a bot plane's templates");
    }
    Await(Airplanes->CacheTemplatesAsync(userPlane), "the user plane's templates");
    Airplanes->StartGame();
    int lastId = 0;
    CreateUserPlane(PlayerUniqueId(++lastId), userPlane);
    for (int i = 0; i < _options.Bots; ++i) {
        const auto& config = botConfigs[static_cast<std::size_t>(i) % botConfigs.size()];
        CreateBotPlane(PlayerUniqueId(++lastId), config->AirplaneConfigId, config);
    }
    // The lobby's start points: the bots spread evenly across the track, each up to 10 ahead
    // of the start line, then the user at the level's spawn point, the whole list reversed.
    // Bots that do not fit side by side (with a plane's width between them) stand in further
    // rows, each 16 ahead of the one before.
    constexpr float kRowGap = 16.0f;
    const int perRow = std::max(1, static_cast<int>(Track->TrackWidth() / 6.0f) - 1);
    std::vector<StartPointData> points;
    for (int row = 0; static_cast<int>(points.size()) < _options.Bots; ++row) {
        const int count = std::min(perRow, _options.Bots - static_cast<int>(points.size()));
        for (const auto& point : Track->GenerateMovementStartTrackPoints(
                 count, kRowGap * static_cast<float>(row), Engine::Vector2(0.0f, 10.0f))) {
            points.push_back(point);
        }
    }
    points.push_back({true, Track->WorldPointToTrackPoint(Track->GetPlayerMovementStartPoint())});
    std::reverse(points.begin(), points.end());
    Track->SetStartPoints(points);
    Airplanes->ResetAirplanesToStartTrackPositions();
    Match->StartGame();
    if (_options.BuildObstacles) {
        auto* holder = s.Holder.Get();
        auto* design = holder == nullptr ? nullptr : dynamic_cast<LevelDesign*>(holder->LevelDesign.Get());
        if (design == nullptr) {
            throw std::runtime_error("scene " + _options.Level +
                                     " has no LevelDesign on its SceneAssetsHolder");
        }
        _obstacles = Await(s.ObstaclesBuilder->BuildAsync(*design), "the level design's obstacles");
    }
    CheckPoints->StartGame();
    s.LateUpdate =
        GameLoop->AddLateUpdate(IGameLoopService::EOrderName::GameplayState, [this](float deltaTime) {
            if (ChaseCamera != nullptr) {
                ChaseCamera->HandleOnLateUpdate(deltaTime);
            }
        });
    _started = true;
    OpenGameScreen();
}

void RaceHarness::SetFinger(float screenFraction) {
    if (screenFraction < 0.0f) {
        Engine::Input::SetTouches({});
        return;
    }
    Engine::Input::SetTouches(
        {{0, Engine::Vector2(screenFraction * static_cast<float>(Engine::Screen::width()), 100.0f)}});
}

bool RaceHarness::AllDone() const {
    return _started && !_userDeathPending && Airplanes->GetAirplanesInner().empty();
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

// The race state's crash window: at most one accepted crash per plane id in 0.5 s of game
// time, the time stored before the indestructibility test.
void RaceHarness::HandleOnAirplaneCrashed(const std::shared_ptr<IAirplaneLogic>& plane) {
    const int id = plane->PlayerId().Id;
    ++CrashEvents[id];
    const float now = Engine::Time::time();
    if (const auto last = _lastCrashedTimeMap.find(id);
        last != _lastCrashedTimeMap.end() && now - last->second < kCrashedTimeThrottleSeconds) {
        return;
    }
    _lastCrashedTimeMap[id] = now;
    AirplaneCrashed(plane).Forget();
}

Engine::Task<> RaceHarness::AirplaneCrashed(std::shared_ptr<IAirplaneLogic> plane) {
    auto& s = *_services;
    if (s.Indestructible->IsIndestructible(*plane)) {
        ++IndestructibleCrashes;
        co_return;
    }
    Crashed.push_back(plane);
    const auto pilot = plane->AirplanePilot();
    if (pilot == nullptr || !pilot->IsUser()) {
        s.Death->BotDeathProcess(plane).Forget();
        DestroyAirplaneAndPilot(plane);
        co_return;
    }
    // The player: out at once, then the death pause, then every plane from the snapshot.
    _userDeathPending = true;
    DestroyAirplaneAndPilot(plane);
    auto death = s.Death;
    co_await death->UserDeathProcess(plane);
    // Disposing the level scope cancels the pause; nothing is rebuilt then.
    if (_tearingDown) {
        co_return;
    }
    Pilots->DisposeAllPilots();
    Airplanes->DisposeAllAirplanes();
    for (const auto& item : CheckPoints->CurrentSaveData().SaveDataItemsCollection) {
        CreateAirplaneFromSaved(item);
    }
    ++UserDeaths;
    _userDeathPending = false;
}

void RaceHarness::DestroyAirplaneAndPilot(const std::shared_ptr<IAirplaneLogic>& plane) {
    Pilots->DisposePilot(plane->AirplanePilot());
    Airplanes->DisposeLogic(plane);
}

void RaceHarness::CreateAirplaneFromSaved(const CheckPointSaveDataItem& item) {
    const auto& logic = item.LogicSaveData;
    auto plane = item.PilotSaveData.IsUser
                     ? CreateUserPlane(logic.PlayerId, logic.AirplaneConfigId)
                     : CreateBotPlane(logic.PlayerId, logic.AirplaneConfigId, item.PilotSaveData.BotConfig);
    plane->ResetSimulation(logic.MovementPosition, logic.MovementVelocity);
}

// The main feature's finish handling: the landing flight starts from the plane's pose,
// then the plane's pilot and simulation leave the race.
void RaceHarness::HandleOnFinished(const std::shared_ptr<IAirplaneLogic>& plane) {
    FinishRecord record;
    record.PlayerId = plane->PlayerId();
    const auto info = Match->FindPlayerParticipantInfo(plane->PlayerId());
    record.Place = info ? info->Place : 0;
    const auto pilot = plane->AirplanePilot();
    record.IsUser = pilot != nullptr && pilot->IsUser();
    if (const auto physics = plane->PhysicsController()) {
        record.Strafe = physics->Strafe();
        record.TraveledDistance = physics->TraveledDistance();
        record.Position = physics->Position();
    }
    Finishes.push_back(record);
    Finish->ShowAirplaneFinish(plane);
    DestroyAirplaneAndPilot(plane);
}

}  // namespace Testing
