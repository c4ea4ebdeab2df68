/*
 * Builds an application scope and a level scope by hand around one level scene, so that a test can
 * work with the race state and its services directly. The constructor runs the whole set-up in a
 * fixed order: engine-wide content, random seed, application bindings, scene load, level bindings,
 * then the start of the death feature and the track. Work that completes over time is driven by
 * running engine frames until its task is done. Objects made by hand are kept in Parts, because
 * the destructor must end them in its own order around the two scopes. The test's option hooks run
 * while the scopes are being filled, before the services are resolved for the test.
 */
#include "tests/support/RaceStateScope.h"

#include <cstdint>
#include <stdexcept>

#include "engine/Assets/AssetStore.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/ContentScenes.h"
#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Assets/ProjectSettings.h"
#include "engine/Core/WallClock.h"
#include "engine/Loop/Time.h"
#include "engine/Motion/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneManager.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ResourcesStorageData.h"
#include "framework/audio-service/Logic/AudioService.h"
#include "framework/audio-service/Logic/Middleware/MiddlewareWrapper.h"
#include "framework/audio-service/Logic/Prefs/AudioSettingsPreferencesWrapper.h"
#include "framework/core/Services/ApplicationService.h"
#include "framework/core/Services/AssetServicePrototypeProvider.h"
#include "framework/core/Services/PlayerState/LoadSaveService.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/Airplane/AirplaneService.h"
#include "game/Scripts/Airplane/Bots/BotsConfig.h"
#include "game/Scripts/Airplane/Features/AirplaneDeathFeature.h"
#include "game/Scripts/Airplane/Features/AirplaneIndestructibleFeature.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"
#include "game/Scripts/Airplane/Physics/AirplanePhysicsService.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsService.h"
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsService.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilotService.h"
#include "game/Scripts/Airplane/Sounds/AirplaneSoundService.h"
#include "game/Scripts/Airplane/Sounds/AirplaneSoundsConfig.h"
#include "game/Scripts/Airplane/View/AirplaneViewService.h"
#include "game/Scripts/Analytics/FinishDataService.h"
#include "game/Scripts/AnimatedComponent/AnimatedComponentService.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformConfigs.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformService.h"
#include "game/Scripts/Cheats/ICheatConfig.h"
#include "game/Scripts/CheckPoint/CheckPointService.h"
#include "game/Scripts/CollisionRegistry/CollisionRegistryService.h"
#include "game/Scripts/Config/ConfigSchemas.h"
#include "game/Scripts/Game/Finish/FinishService.h"
#include "game/Scripts/Game/GameplayCamera/GameplayCameraConfig.h"
#include "game/Scripts/Game/GameplayCamera/SceneVirtualCameraKeyValueRepository.h"
#include "game/Scripts/Game/GameplayCamera/VirtualCameraService.h"
#include "game/Scripts/Installers/Level/LevelInstaller.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewConfig.h"
#include "game/Scripts/GameLoop/GameLoopService.h"
#include "game/Scripts/GlobalEvents/CustomDisposableAction.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/Input/GameplayInputConfig.h"
#include "game/Scripts/Input/GameplayInputService.h"
#include "game/Scripts/Input/ViewportPointInput.h"
#include "game/Scripts/Interpolation/InterpolationService.h"
#include "game/Scripts/MVVM/Factory/ViewBehaviourFactory.h"
#include "game/Scripts/MVVM/Factory/ViewLayoutFactory.h"
#include "game/Scripts/Match/MatchService.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "game/Scripts/Obstacle/ObstacleConfigs.h"
#include "game/Scripts/Obstacle/ObstacleService.h"
#include "game/Scripts/Obstacle/Physics/ObstaclePhysicsService.h"
#include "game/Scripts/Obstacle/View/ObstacleViewService.h"
#include "game/Scripts/PlayerState/PlayerStateService.h"
#include "game/Scripts/Pool/PreprocessorPool/AirplanePoolItemPreprocessor.h"
#include "game/Scripts/Pool/PreprocessorPool/PreprocessorPool.h"
#include "game/Scripts/Pool/PreprocessorPool/TrailRendererPoolItemPreprocessor.h"
#include "game/Scripts/Pool/PreprocessorPool/TypedPreprocessorsAggregator.h"
#include "game/Scripts/Pool/SceneObjectPoolService.h"
#include "game/Scripts/State/GameFSM/GameplayGameState.h"
#include "game/Scripts/Track/SceneAssetsHolder.h"
#include "game/Scripts/Track/TrackConfigs.h"
#include "game/Scripts/Track/TrackService.h"
#include "game/Scripts/TrackFollower/TrackFollowerService.h"
#include "game/Scripts/TrackPoint/TrackPointService.h"

namespace Testing {

using namespace KalvoraGames::Zelvane;

namespace {

// Limits RunUntil, and through it Await, so that a condition that never comes true ends the wait
// instead of hanging the test run.
constexpr int kLongestWaitFrames = 600;

// The same instance is bound in the application scope and kept in Parts. Writing its field
// therefore changes the answer for whoever holds the interface, with no new binding.
class SettableCheatConfig final : public ICheatConfig {
public:
    float SpeedMultiplier() const override { return 0.0f; }
    bool IsPlayerIndestructible() const override { return PlayerIndestructible; }
    bool IsAnimationPaused() const override { return false; }

    bool PlayerIndestructible = false;
};

// Hands the player state a level count chosen by the test through MaxLevel, not one counted from
// the content.
class LevelCount final : public IMaxLevelCountProvider {
public:
    explicit LevelCount(int maxLevel) : _maxLevel(maxLevel) {}
    int MaxLevel() const override { return _maxLevel; }

private:
    int _maxLevel;
};

}  // namespace

// Created in the constructor's initializer list, so the clock override is already in place when
// the content is loaded. Members are destroyed in reverse order, which keeps Clock, the first one,
// active until the others here are gone.
struct RaceStateScope::Parts {
    // The wall clock follows the simulated one, so a seed gives the same race every run.
    Engine::WallClock::ScopedSource Clock{[] {
        // Turns seconds into whole milliseconds, rounding to the nearest: 1.2346 s becomes 1234.6
        // and then 1235, where a plain cast would give 1234.
        return static_cast<std::int64_t>(std::llround(Engine::Time::realtimeSinceStartup() * 1000.0));
    }};
    // Must be filled before the level scope is installed, since BuildLevelScope loads its typed
    // configurations from it.
    std::unique_ptr<Engine::AssetStore> Configs;
    std::shared_ptr<SettableCheatConfig> Cheats = std::make_shared<SettableCheatConfig>();
    std::shared_ptr<SequentialUpdate> Relay;
    // Parent transform handed to the pool. It lives outside the level scene, so the destructor has
    // to remove it explicitly.
    std::shared_ptr<Engine::SceneObject> PoolStash;
    std::shared_ptr<KalvoraGames::Pooling::SceneObjectsPool> Pool;
    std::shared_ptr<SceneObjectPoolService> PoolService;
    std::shared_ptr<KalvoraGames::Audio::AudioService> Audio;
    // Filled only with StandInFinish, one entry each for the player's and the bots' finish event.
    // The handlers capture this, so they must be disposed before the object goes away.
    std::vector<std::shared_ptr<CustomDisposableAction>> Subscriptions;
};

// On return the death feature and the track are initialized and the services are resolved, but the
// race state has only been resolved, not entered from here. A missing table, a missing scene
// object or a task that takes too long leaves as a runtime_error.
RaceStateScope::RaceStateScope(const Options& options) : _parts(std::make_unique<Parts>()), _options(options) {
    const std::string content = Engine::ContentFolder::Locate();
    // These static calls act on the engine as a whole, not on this object. They come before
    // LoadScene, which opens the level by name.
    Engine::Physics::LoadLayerMatrix(Engine::ProjectSettings::Load(content));
    Engine::ContentScenes::Install(content);
    if (!ConfigTables::ConfigSchemas::LoadDatabase(content + "/config/database.json")) {
        throw std::runtime_error("the configuration tables of " + content + " did not load");
    }
    // Seeded before the scopes are built and the scene is loaded, so numbers drawn from this
    // generator during that work also depend on the seed.
    Engine::Random::InitState(options.Seed);
    _parts->Configs = std::make_unique<Engine::AssetStore>(content);
    BuildApplicationScope(content);
    Engine::SceneManager::LoadScene(options.Level);
    // Gives the scene load a frame to take effect. BuildLevelScope searches the loaded scene for
    // its objects and throws when they are not there.
    Engine.RunFrames(1);

    // The application scope is the parent, so level services can depend on what was bound there.
    // It must be complete by now.
    LevelScope = std::make_shared<Engine::DI::Container>(ApplicationScope);
    LevelScope->Install([this](Engine::DI::Container& level) { BuildLevelScope(level); });
    // Waits for the death feature before the track is started. Await runs frames in between and
    // passes on a failure of either task, which ends the construction.
    Await(LevelScope->Resolve<Death::IAirplaneDeathFeature>()->Initialize(nullptr), "the death feature");
    Track = LevelScope->Resolve<ITrackService>();
    Await(Track->InitializeTrack(nullptr), "the track");

    State = LevelScope->Resolve<GameplayGameState>();
    // The level scope binds GameEvents only under its interface, so it is resolved that way and
    // cast back to the concrete type.
    Events = std::dynamic_pointer_cast<GameEvents>(LevelScope->Resolve<IGameEvents>());
    Airplanes = LevelScope->Resolve<IAirplaneService>();
    Pilots = LevelScope->Resolve<IAirplanePilotService>();
    Match = LevelScope->Resolve<IMatchService>();
    CheckPoints = LevelScope->Resolve<ICheckPointService>();
    Finish = LevelScope->Resolve<IFinishService>();
    // Player and bot finishes share one handler, which does the finish work in HandleOnFinished.
    // Without the option nothing is subscribed here, and Finished is not filled by this class's
    // handler.
    if (options.StandInFinish) {
        for (auto* event : {&Events->PlayerFinished(), &Events->BotFinished()}) {
            _parts->Subscriptions.push_back(
                event->Subscribe([this](std::shared_ptr<IAirplaneLogic> plane) { HandleOnFinished(plane); }));
        }
    }
}

// Subscriptions go first, so that no finish event reaches the handler while services are being
// disposed. The level scope goes before its parent, and the pool's stash goes last because the
// pool was given its transform.
RaceStateScope::~RaceStateScope() {
    auto& parts = *_parts;
    for (auto& subscription : parts.Subscriptions) {
        subscription->Dispose();
    }
    State.reset();
    if (LevelScope != nullptr) {
        LevelScope->Dispose();
    }
    if (parts.Audio != nullptr) {
        parts.Audio->Dispose();
    }
    if (parts.PoolService != nullptr) {
        parts.PoolService->Dispose();
    }
    // The pool service was built on this pool and has just been disposed, so the pool may have
    // left the Ready state already. The check avoids disposing it twice.
    if (parts.Pool != nullptr && parts.Pool->State() == KalvoraGames::Pooling::SceneObjectsPool::EState::Ready) {
        parts.Pool->Dispose();
    }
    if (ApplicationScope != nullptr) {
        ApplicationScope->Dispose();
    }
    if (parts.PoolStash != nullptr) {
        // No further frame is run here that could carry out a deferred destroy, so the object is
        // removed at once.
        Engine::DestroyImmediate(parts.PoolStash);
    }
}

// Later objects are built from earlier ones: the asset service feeds the pool's prototypes, the
// pool feeds its service, and that service feeds the preprocessor pool. Keep this order when
// adding bindings.
void RaceStateScope::BuildApplicationScope(const std::string& content) {
    auto& parts = *_parts;
    ApplicationScope = std::make_shared<Engine::DI::Container>();
    auto& app = *ApplicationScope;
    app.Bind<KalvoraGames::Core::ApplicationService>()
        .As<KalvoraGames::Core::IApplicationService, KalvoraGames::Core::ApplicationService>()
        .AsSingle();
    app.Bind<ICheatConfig>().FromInstance(parts.Cheats);
    parts.Relay = SequentialUpdate::Create();
    app.Bind<KalvoraGames::Base::IUpdateSender>().FromInstance(parts.Relay);
    // One asset service is both bound and given to the pool's prototype provider, so pooled
    // prototypes and other assets come from the same store.
    auto assets = std::make_shared<KalvoraGames::AssetService::KeyedAssetsService>(
        std::make_shared<KalvoraGames::AssetService::ResourcesStorageData>(),
        std::make_shared<Engine::KeyedAssetStore>(content));
    app.Bind<KalvoraGames::AssetService::IAssetsService>().FromInstance(assets);

    parts.PoolStash = Engine::SceneObject::Create("SceneObjectsPoolStash");
    // The level scene is loaded after this method, and that load would otherwise take the stash
    // away while the pool still uses it.
    Engine::SceneManager::DontDestroyOnLoad(*parts.PoolStash);
    parts.Pool = std::make_shared<KalvoraGames::Pooling::SceneObjectsPool>(
        std::make_shared<KalvoraGames::Core::AssetServicePrototypeProvider>(assets),
        std::make_shared<KalvoraGames::Pooling::DefaultSceneObjectFactory>(), parts.PoolStash->transform());
    parts.PoolService = std::make_shared<SceneObjectPoolService>(parts.Pool);
    app.Bind<KalvoraGames::Pooling::SceneObjectsPool>().FromInstance(parts.Pool);
    app.Bind<ISceneObjectPoolService>().FromInstance(parts.PoolService);
    // Has to exist before the airplane preprocessor, which receives the very aggregator it is then
    // added to.
    auto aggregator = std::make_shared<TypedPreprocessorsAggregator>();
    aggregator->AddPreprocessor<Engine::TrailRenderer>(std::make_shared<TrailRendererPoolItemPreprocessor>());
    aggregator->AddPreprocessor<AirplaneViewSkinPoolItem>(std::make_shared<AirplanePoolItemPreprocessor>(aggregator));
    app.Bind<ITypedPreprocessorsAggregator>().FromInstance(aggregator);
    app.Bind<IPreprocessorPool>().FromInstance(std::make_shared<PreprocessorPool>(parts.PoolService, aggregator));

    parts.Audio = std::make_shared<KalvoraGames::Audio::AudioService>(
        std::make_shared<KalvoraGames::Audio::AudioSettingsPreferencesWrapper>(),
        std::make_shared<KalvoraGames::Audio::Middleware::MiddlewareWrapper>());
    app.Bind<KalvoraGames::Audio::IAudioService>().FromInstance(parts.Audio);
    // Runs engine frames in the middle of the set-up. At this point the level scene is not loaded
    // and the player state is not yet bound.
    Await(parts.Audio->Initialize(nullptr), "the audio service");

    // The player's saved state, on the test's fresh data folder.
    app.Bind<IMaxLevelCountProvider>().FromInstance(std::make_shared<LevelCount>(_options.MaxLevel));
    app.Bind<KalvoraGames::Core::LoadSaveService>()
        .As<KalvoraGames::Core::ILoadSaveService, KalvoraGames::Core::LoadSaveService>()
        .AsSingle();
    app.Bind<PlayerStateService>().As<IPlayerStateService>().AsSingle();
    FinishData = std::make_shared<FinishDataService>();
    app.Bind<FinishDataService>().FromInstance(FinishData);
    // Without this option no funnel service is bound by this method. A test that needs one can add
    // it through ExtendApplication.
    if (_options.RecordingFunnel) {
        Funnel = std::make_shared<RecordingAnalyticsFunnelService>();
        app.Bind<IAnalyticsFunnelService>().FromInstance(Funnel);
    }
    // Runs after the bindings above, so the test can build on them, and still before the scene
    // load and the level scope.
    if (_options.ExtendApplication) {
        _options.ExtendApplication(app);
    }
}

// The level installer's rows that a race needs, in its order, then the race state.
void RaceStateScope::BuildLevelScope(Engine::DI::Container& level) {
    auto& parts = *_parts;
    auto* holder = Engine::FindObjectOfType<SceneAssetsHolder>();
    if (holder == nullptr) {
        throw std::runtime_error("scene " + _options.Level + " has no SceneAssetsHolder");
    }
    // The search returns a raw pointer while the binding takes a shared one, so Ref and Lock
    // supply it. The camera repository below is bound the same way.
    level.Bind<SceneAssetsHolder>().FromInstance(Engine::Ref<SceneAssetsHolder>(holder).Lock());
    level.Bind<GameEvents>().As<IGameEvents>().AsSingle().NonLazy();
    level.Bind<GameplayInputConfig>().FromInstance(
        std::make_shared<GameplayInputConfig>(parts.Configs->LoadConfig<GameplayInputConfig>("GameplayInputConfig")));
    level.Bind<AirplaneConfigs>().AsSingle().NonLazy();
    level.Bind<ObstacleConfigs>().AsSingle().NonLazy();
    level.Bind<TrackConfigs>().AsSingle().NonLazy();
    level.Bind<AnimatedTransformConfigs>().AsSingle().NonLazy();
    auto bots = std::make_shared<BotsConfig>(parts.Configs->LoadConfig<BotsConfig>("BotsConfig"));
    // The edit works on the very object that is bound next, so services that resolve BotsConfig
    // see the changed values from the start.
    if (_options.EditBots) {
        _options.EditBots(*bots);
    }
    level.Bind<BotsConfig>().FromInstance(bots);
    level.Bind<GameplayCameraConfig>().FromInstance(
        std::make_shared<GameplayCameraConfig>(parts.Configs->LoadConfig<GameplayCameraConfig>("GameplayCameraConfig")));
    level.Bind<AirplaneSoundsConfig>().FromInstance(
        std::make_shared<AirplaneSoundsConfig>(parts.Configs->LoadConfig<AirplaneSoundsConfig>("AirplaneSoundsConfig")));
    level.Bind<RenderTexturePreviewConfig>().FromInstance(std::make_shared<RenderTexturePreviewConfig>(
        parts.Configs->LoadConfig<RenderTexturePreviewConfig>("RenderTexturePreviewConfig")));
    // Factories, game loop and features come from the installer's own static functions, so a
    // change there reaches these tests too. Only the scene objects, configurations, events and
    // race state are bound by hand.
    LevelInstaller::BindFactories(level);
    LevelInstaller::BindGameLoop(level);
    auto* cameras = Engine::FindObjectOfType<SceneVirtualCameraKeyValueRepository>();
    if (cameras == nullptr) {
        throw std::runtime_error("scene " + _options.Level + " has no SceneVirtualCameraKeyValueRepository");
    }
    level.Bind<IVirtualCameraKeyValueRepository>().FromInstance(
        Engine::Ref<SceneVirtualCameraKeyValueRepository>(cameras).Lock());
    LevelInstaller::BindFeatures(level);
    // Bound under both types: the constructor resolves the concrete state for the test, while
    // other services can ask for the interface.
    level.Bind<GameplayGameState>().As<GameplayGameState, IGameplayGameState>().AsSingle().NonLazy();
    if (_options.ExtendLevel) {
        _options.ExtendLevel(level);
    }
}

// A task that is already complete costs no frame. The description is used only in the timeout
// message, and a failure of the task itself arrives as its own exception.
void RaceStateScope::Await(Engine::Task<> task, const char* what) {
    RunUntil([&] { return task.IsCompleted(); });
    if (!task.IsCompleted()) {
        throw std::runtime_error(std::string(what) + " did not complete within " +
                                 std::to_string(kLongestWaitFrames) + " frames");
    }
    // Called although there is no value to fetch, because this is where a stored failure is thrown
    // to the caller.
    task.GetResult();
}

bool RaceStateScope::RunUntil(const std::function<bool()>& done) {
    // The condition is tested before each frame, so one that already holds runs none. If it never
    // holds, it is called 602 times for 600 frames: 601 times in the loop and once in the return.
    // It should therefore have no side effects.
    for (int frame = 0; !done() && frame < kLongestWaitFrames; ++frame) {
        Engine.RunFrames(1);
    }
    // Asks again instead of judging by the frame count, so a condition met by the very last frame
    // still counts as success.
    return done();
}

// May be called during a race, and takes effect the next time the cheat configuration is asked.
void RaceStateScope::SetPlayerIndestructible(bool value) {
    _parts->Cheats->PlayerIndestructible = value;
}

// The order matters: the id is noted and the finish shown while the plane is still intact, then
// the pilot, which is reached through the plane, is disposed, and the plane's logic goes last.
// Finished thus lists ids in the order the events arrive.
void RaceStateScope::HandleOnFinished(const std::shared_ptr<IAirplaneLogic>& plane) {
    Finished.push_back(plane->PlayerId().Id);
    Finish->ShowAirplaneFinish(plane);
    Pilots->DisposePilot(plane->AirplanePilot());
    Airplanes->DisposeLogic(plane);
}

}  // namespace Testing
