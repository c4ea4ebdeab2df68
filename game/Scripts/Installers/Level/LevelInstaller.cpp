/*
 * Composes the level scope for one race and starts it. InstallBindings binds configs, factories,
 * the game loop, the camera repository, features and the state machine in that order, then hands
 * an initializer and the scope to InitAsync, which carries on from the next frame. The loop
 * receives its order list before the features are bound, since services such as
 * GameplayInputService subscribe to it in their constructors. The installer keeps only a weak
 * pointer to the scope, which OnDestroy uses to clear previews. Awake registers the quit query
 * whose flag makes OnDestroy skip that cleanup.
 */
#include "game/Scripts/Installers/Level/LevelInstaller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Core/TypeName.h"
#include "engine/Loop/Application.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Tasks/Tasks.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "framework/core/Services/IApplicationService.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/Airplane/AirplaneService.h"
#include "game/Scripts/Airplane/Features/AirplaneDeathFeature.h"
#include "game/Scripts/Airplane/Features/AirplaneIndestructibleFeature.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"
#include "game/Scripts/Airplane/Physics/AirplanePhysicsService.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsService.h"
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsService.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilotService.h"
#include "game/Scripts/Airplane/Sounds/AirplaneSoundService.h"
#include "game/Scripts/Airplane/View/AirplaneViewService.h"
#include "game/Scripts/AnimatedComponent/AnimatedComponentService.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformConfigs.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformService.h"
#include "game/Scripts/CheckPoint/CheckPointService.h"
#include "game/Scripts/CollisionRegistry/CollisionRegistryService.h"
#include "game/Scripts/Game/Finish/FinishService.h"
#include "game/Scripts/Game/GameplayCamera/VirtualCameraService.h"
#include "game/Scripts/Game/Main/GameMainFeature.h"
#include "game/Scripts/GameLoop/GameLoopService.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/Input/GameplayInputService.h"
#include "game/Scripts/Input/ViewportPointInput.h"
#include "game/Scripts/Installers/MainApplicationEntry.h"
#include "game/Scripts/Interpolation/InterpolationService.h"
#include "game/Scripts/Inventory/InventoryService.h"
#include "game/Scripts/LevelDecorations/LevelDecorationsService.h"
#include "game/Scripts/MVVM/Factory/ViewBehaviourFactory.h"
#include "game/Scripts/MVVM/Factory/ViewLayoutFactory.h"
#include "game/Scripts/Match/MatchService.h"
#include "game/Scripts/Misc/ConfigAssetLoader.h"
#include "game/Scripts/Obstacle/ObstacleConfigs.h"
#include "game/Scripts/Obstacle/ObstacleService.h"
#include "game/Scripts/Obstacle/Physics/ObstaclePhysicsService.h"
#include "game/Scripts/Obstacle/View/ObstacleViewService.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewService.h"
#include "game/Scripts/State/GameFSM/FinishGameState.h"
#include "game/Scripts/State/GameFSM/GameFSM.h"
#include "game/Scripts/State/GameFSM/GameStateFactory.h"
#include "game/Scripts/State/GameFSM/GameplayGameState.h"
#include "game/Scripts/State/GameFSM/LobbyGameState.h"
#include "game/Scripts/State/GameFSM/PreGameState.h"
#include "game/Scripts/Track/TrackConfigs.h"
#include "game/Scripts/Track/TrackService.h"
#include "game/Scripts/TrackFollower/TrackFollowerService.h"
#include "game/Scripts/TrackPoint/TrackPointService.h"
#include "game/Scripts/UI/IGameUIService.h"

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::LevelInstaller)

namespace KalvoraGames::Zelvane {

using Base::Log;
using EOrderName = IGameLoopService::EOrderName;
using EMaxSubscribers = IGameLoopService::EMaxSubscribers;

namespace {

// Entries go to the end of the list, so both the sequence of names here and the sequence of the
// builder calls shape the final list. Each slot is limited to one subscriber.
void AppendOrders(std::vector<LevelInstaller::OrderArgs>& orders, std::initializer_list<EOrderName> names) {
    for (const EOrderName name : names) {
        orders.push_back(LevelInstaller::BuildOrderArgs(name, EMaxSubscribers::One));
    }
}

}  // namespace

// The visitor is given these strings, not the C++ member names, so a member can be renamed while
// its key stays the same.
void LevelInstaller::Visit(Engine::FieldVisitor& visitor) {
    visitor("_editorGameplayInputConfig", _editorGameplayInputConfig);
    visitor("_mobileGameplayInputConfig", _mobileGameplayInputConfig);
    visitor("_renderTexturePreviewConfig", _renderTexturePreviewConfig);
    visitor("_botsConfig", _botsConfig);
    visitor("_gameplayCameraConfig", _gameplayCameraConfig);
    visitor("_airplaneSoundsConfig", _airplaneSoundsConfig);
    visitor("_sceneAssetsHolder", _sceneAssetsHolder);
    visitor("_cameraKeyValueRepository", _cameraKeyValueRepository);
}

void LevelInstaller::Awake() {
    // The weak pointer keeps the registered callback from extending the installer's life. If the
    // installer is already gone, the callback answers true and so does not hold up quitting.
    _wantsToQuitHandler = Engine::Application::AddWantsToQuit([weak = weak_from_this()] {
        auto self = std::static_pointer_cast<LevelInstaller>(weak.lock());
        return self == nullptr || self->WantsToQuit();
    });
}

// The flag is remembered for OnDestroy, which may run before or after the application reports that
// it is quitting. Once set, it stays set for the life of this installer.
bool LevelInstaller::WantsToQuit() {
    _wantsToQuit = true;
    return true;
}

void LevelInstaller::InstallBindings(Engine::DI::Container& container) {
    // When this returns true, nothing is bound and no initialization starts. _levelScope then
    // stays empty, and OnDestroy relies on its null check to stop before the preview cleanup.
    if (MainApplicationEntry::TryLoadEntryScene()) {
        return;
    }
    LogLoadedScenes();
    if (!_sceneAssetsHolder) {
        Log::Error("[" + Engine::ShortTypeName<LevelInstaller>() +
                   "] '_sceneAssetsHolder' is missing! Try find object of type...");
    }
    container.Bind<SceneAssetsHolder>().FromInstance(_sceneAssetsHolder.Lock());
    auto initializer = std::make_shared<Base::Initializer>();
    container.Bind<GameEvents>().As<IGameEvents>().AsSingle().NonLazy();
    BindConfigs(container);
    BindFactories(container);
    BindGameLoop(container);
    BindCameraRepository(container);
    BindFeatures(container);
    // Resolving creates these services now, so the bindings their constructors need must already
    // be in place. The state machine is bound only afterwards, so nothing created here can ask for
    // it. The order of the two Add calls is the order of the initialization steps.
    initializer->Add(container.Resolve<IInventoryService>());
    initializer->Add(container.Resolve<Death::IAirplaneDeathFeature>());
    BindStateMachine(container);
    // Two kinds of reference leave this method: the member is weak, so the installer does not
    // prolong the scope, while InitAsync gets a strong one that keeps the container object valid
    // across its awaits.
    auto scope = container.shared_from_this();
    _levelScope = scope;
    // Installation returns without waiting for the start to finish; IsStarted tells when it has.
    InitAsync(std::move(initializer), std::move(scope)).Forget();
}

void LevelInstaller::LogLoadedScenes() const {
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
        Log::Print("Loaded Scene \"" + Engine::SceneManager::GetSceneAt(i).name() + "\"");
    }
}

void LevelInstaller::BindConfigs(Engine::DI::Container& container) {
    // Both branches bind the same type, so consumers such as GameplayInputService take one
    // GameplayInputConfig and need not know which asset it came from. Only the chosen asset is
    // loaded.
    if (Engine::Application::isEditor()) {
        container.Bind<GameplayInputConfig>().FromInstance(ConfigAssetLoader::Load<GameplayInputConfig>(
            _editorGameplayInputConfig, "_editorGameplayInputConfig"));
    } else {
        container.Bind<GameplayInputConfig>().FromInstance(ConfigAssetLoader::Load<GameplayInputConfig>(
            _mobileGameplayInputConfig, "_mobileGameplayInputConfig"));
    }
    // These four are created by the container as single instances, while the configs bound with
    // FromInstance are loaded from this component's asset fields during the install.
    container.Bind<AirplaneConfigs>().AsSingle().NonLazy();
    container.Bind<ObstacleConfigs>().AsSingle().NonLazy();
    container.Bind<TrackConfigs>().AsSingle().NonLazy();
    container.Bind<AnimatedTransformConfigs>().AsSingle().NonLazy();
    container.Bind<RenderTexturePreviewConfig>().FromInstance(
        ConfigAssetLoader::Load<RenderTexturePreviewConfig>(_renderTexturePreviewConfig,
                                                            "_renderTexturePreviewConfig"));
    container.Bind<BotsConfig>().FromInstance(
        ConfigAssetLoader::Load<BotsConfig>(_botsConfig, "_botsConfig"));
    container.Bind<GameplayCameraConfig>().FromInstance(
        ConfigAssetLoader::Load<GameplayCameraConfig>(_gameplayCameraConfig, "_gameplayCameraConfig"));
    container.Bind<AirplaneSoundsConfig>().FromInstance(
        ConfigAssetLoader::Load<AirplaneSoundsConfig>(_airplaneSoundsConfig, "_airplaneSoundsConfig"));
}

// The behaviour factory takes its layouts from the application's world pool; bound only as
// the behaviour factory, so the level scope never disposes that shared pool.
void LevelInstaller::BindFactories(Engine::DI::Container& container) {
    // The container must have a parent, because the pool and the application service are resolved
    // from it rather than from the level scope.
    auto& application = *container.Parent();
    auto layouts = std::make_shared<ViewLayoutFactory>(application.Resolve<Pooling::SceneObjectsPool>(),
                                                       application.Resolve<Core::IApplicationService>());
    container.Bind<MVVM::IViewBehaviourFactory>().FromInstance(
        std::make_shared<ViewBehaviourFactory>(layouts, container));
    container.BindFactory<AirplaneSoundService>().NonLazy();
    // The first type is what the factory creates and the next one is the argument of its Create
    // call, here the parent transform. The sound factory above has no such argument, so its Create
    // takes nothing.
    container.BindFactory<AirplanePhysicsService, Engine::Transform*>().NonLazy();
    container.BindFactory<AirplaneViewService, Engine::Transform*>().NonLazy();
    container.BindFactory<MovementPhysicsService, Engine::Transform*>().NonLazy();
    container.BindFactory<ObstaclesPhysicsService, Engine::Transform*>().NonLazy();
    container.BindFactory<ObstaclePhysicsService, Engine::Transform*>().NonLazy();
    container.BindFactory<ObstacleViewService, Engine::Transform*>().NonLazy();
}

void LevelInstaller::BindGameLoop(Engine::DI::Container& container) {
    container.Bind<GameLoopService>().As<IGameLoopService>().AsSingle().NonLazy();
    const auto orders = BuildOrders();
    VerifyOrderNames(orders);
    // The list has to reach the loop before a service subscribes to one of its slots. As the
    // binding is single, this initialized instance is the one that later constructors receive.
    container.Resolve<IGameLoopService>()->Initialize(orders);
}

void LevelInstaller::BindCameraRepository(Engine::DI::Container& container) {
    // The authored reference wins; the scene search runs only when it is empty, and its result is
    // stored back in the field so the binding below reads one place.
    if (!_cameraKeyValueRepository) {
        Log::Error("[" + Engine::ShortTypeName<LevelInstaller>() +
                   "] '_cameraKeyValueRepository' is not predefined! Attempt to find it from code.....");
        _cameraKeyValueRepository = Engine::Ref<SceneVirtualCameraKeyValueRepository>(
            Engine::FindObjectOfType<SceneVirtualCameraKeyValueRepository>());
    }
    // Checked after the search, so it also covers a scene in which no repository was found.
    Log::Assert(static_cast<bool>(_cameraKeyValueRepository), "_cameraKeyValueRepository != null");
    container.Bind<IVirtualCameraKeyValueRepository>()
        .FromInstance(_cameraKeyValueRepository.Lock())
        .NonLazy();
}

void LevelInstaller::BindFeatures(Engine::DI::Container& container) {
    // A scope composed without InstallBindings must supply what these services ask for: the
    // factories from BindFactories, the loop from BindGameLoop, and also IGameEvents, the configs
    // and the camera repository, which are bound elsewhere in this class.
    container.Bind<CollisionRegistry::CollisionRegistryService>()
        .As<CollisionRegistry::ICollisionRegistryService>()
        .AsSingle()
        .NonLazy();
    container.Bind<VirtualCameraService>().As<IVirtualCameraService>().AsSingle().NonLazy();
    container.Bind<ViewportPointInput>().As<IViewportPointInput>().AsSingle().NonLazy();
    container.Bind<InterpolationService>().As<IInterpolationService>().AsSingle().NonLazy();
    container.Bind<InventoryService>().As<IInventoryService>().AsSingle().NonLazy();
    container.Bind<RenderTexturePreviewService>().As<IRenderTexturePreviewService>().AsSingle().NonLazy();
    container.Bind<LevelDecorationsService>().As<ILevelDecorationsService>().AsSingle().NonLazy();
    container.Bind<TrackService>().As<ITrackService>().AsSingle().NonLazy();
    // The plane service takes its per-plane services from the factories of the scope.
    container.Bind<AirplaneService>().As<IAirplaneService>().AsSingle().NonLazy().FromMethod(
        [](Engine::DI::Container& scope) {
            auto physics = scope.Resolve<AirplanePhysicsService::Factory>();
            auto views = scope.Resolve<AirplaneViewService::Factory>();
            auto sounds = scope.Resolve<AirplaneSoundService::Factory>();
            // The service receives plain callables instead of factory types. Each lambda captures
            // its resolved factory by value, so it stays usable after this method has returned.
            return std::make_shared<AirplaneService>(
                [physics](Engine::Transform* parent) { return physics->Create(parent); },
                [views](Engine::Transform* parent) { return views->Create(parent); },
                [sounds] { return sounds->Create(); }, scope.Resolve<ITrackService>(),
                scope.Resolve<IGameLoopService>(),
                scope.Resolve<CollisionRegistry::ICollisionRegistryService>(),
                scope.Resolve<IInterpolationService>(), scope.Resolve<ISceneObjectPoolService>(),
                scope.Resolve<IGameEvents>());
        });
    container.Bind<ObstacleService>().As<IObstacleService>().AsSingle().NonLazy();
    container.Bind<TrackPointService>().As<ITrackPointService>().AsSingle().NonLazy();
    container.Bind<AirplanePilotService>().As<IAirplanePilotService>().AsSingle().NonLazy();
    container.Bind<MatchService>().As<IMatchService>().AsSingle().NonLazy();
    container.Bind<AnimatedTransformService>().As<IAnimatedTransformService>().AsSingle().NonLazy();
    container.Bind<TrackFollowerService>().As<ITrackFollowerService>().AsSingle().NonLazy();
    container.Bind<AnimatedComponentService>().As<IAnimatedComponentService>().AsSingle().NonLazy();
    // Its Inject list needs IViewportPointInput from above, GameplayInputConfig from BindConfigs
    // and IGameLoopService from BindGameLoop.
    container.Bind<GameplayInputService>().As<IGameplayInputService>().AsSingle().NonLazy();
    container.Bind<CheckPointService>().As<ICheckPointService>().AsSingle().NonLazy();
    container.Bind<FinishService>().As<IFinishService>().AsSingle().NonLazy();
    container.Bind<Death::AirplaneDeathFeature>().As<Death::IAirplaneDeathFeature>().AsSingle().NonLazy();
    container.Bind<Death::AirplaneIndestructibleFeature>()
        .As<Death::IAirplaneIndestructibleFeature>()
        .AsSingle()
        .NonLazy();
}

void LevelInstaller::BindStateMachine(Engine::DI::Container& container) {
    container.Bind<PreGameState>().As<IPreGameState>().AsSingle().NonLazy();
    container.Bind<LobbyGameState>().As<ILobbyGameState>().AsSingle().NonLazy();
    container.Bind<GameplayGameState>().As<IGameplayGameState>().AsSingle().NonLazy();
    container.Bind<FinishGameState>().As<IFinishGameState>().AsSingle().NonLazy();
    container.Bind<GameStateFactory>().As<IGameStateFactory>().AsSingle().NonLazy();
    container.Bind<GameFSM>().As<IGameFSM>().AsSingle().NonLazy();
    // Bound under its interface and its own class as one single instance. InitAsync uses the
    // interface to start the game.
    container.Bind<GameMainFeature>().As<IGameMainFeature, GameMainFeature>().AsSingle().NonLazy();
}

Engine::Task<> LevelInstaller::InitAsync(std::shared_ptr<Base::Initializer> initializer,
                                         std::shared_ptr<Engine::DI::Container> levelScope) {
    // Holds the installer for as long as the coroutine lives, so the write to _isStarted at the
    // end still has a valid object even if the scene has gone meanwhile.
    auto self = std::static_pointer_cast<LevelInstaller>(shared_from_this());
    co_await Engine::Tasks::NextFrame(Engine::Tasks::PlayerLoopTiming::Update);
    // The scene can go while the coroutine is suspended, so the scope is tested again after each
    // await. Holding the pointer keeps the container object alive but does not stop it from being
    // disposed.
    if (levelScope->IsDisposed()) {
        co_return;
    }
    auto initialization = initializer->Initialize();
    co_await initialization;
    if (levelScope->IsDisposed()) {
        co_return;
    }
    // Resolved only now, after the inventory and the death feature have been initialized and the
    // scope is known to be undisposed.
    auto start = levelScope->Resolve<IGameMainFeature>()->StartGame();
    co_await start;
    // A scope disposed during StartGame leaves the flag false, so IsStarted never reports a level
    // that was torn down while starting.
    if (!levelScope->IsDisposed()) {
        self->_isStarted = true;
    }
}

void LevelInstaller::OnDestroy() {
    // Done before the early return, so the callback is removed when quitting as well.
    Engine::Application::RemoveWantsToQuit(_wantsToQuitHandler);
    _wantsToQuitHandler = 0;
    // Either sign is enough: the query may have been answered before the application reports
    // quitting, or quitting may be reported without this installer having seen the query.
    if (_wantsToQuit || Engine::Application::isQuitting()) {
        return;
    }
    // The UI service comes from the project container, not the level scope, so widgets are closed
    // even if the level scope is already disposed.
    if (auto uiService = MainApplicationEntry::ProjectContainer()->TryResolve<IGameUIService>()) {
        uiService->CloseAll();
    }
    // Null when nothing was installed or the scope has already been freed. A disposed scope can
    // still be locked while InitAsync holds it, hence the second test.
    auto levelScope = _levelScope.lock();
    if (levelScope == nullptr || levelScope->IsDisposed()) {
        return;
    }
    if (auto previews = levelScope->TryResolve<IRenderTexturePreviewService>()) {
        previews->ClearAll();
    }
}

// The builders only append, so the order of these calls is the order of the groups. The result has
// 20 entries: 11 physics, 4 logic, 1 game state and 4 view.
std::vector<LevelInstaller::OrderArgs> LevelInstaller::BuildOrders() {
    std::vector<OrderArgs> orders;
    BuildPhysicsOrders(orders);
    BuildLogicOrders(orders);
    BuildGameStateOrders(orders);
    BuildViewOrders(orders);
    return orders;
}

// Both register entries precede the resolve entry, and the clear entry follows it, so collisions
// are listed as gathered, used and then dropped. GameplayInputService is fifth in the full list,
// ahead of AirplanePilotService at fifteenth.
void LevelInstaller::BuildPhysicsOrders(std::vector<OrderArgs>& orders) {
    AppendOrders(orders, {EOrderName::AirplaneRegisterCollisions, EOrderName::ObstacleRegisterCollisions,
                          EOrderName::AirplaneResolveCollisions, EOrderName::ClearRgisteredCollisions,
                          EOrderName::GameplayInputService, EOrderName::AnimatedTransformService,
                          EOrderName::TrackFollowerService, EOrderName::AnimatedComponentService,
                          EOrderName::AirplanePhysicsService, EOrderName::TrackPointService,
                          EOrderName::CheckPointService});
}

void LevelInstaller::BuildLogicOrders(std::vector<OrderArgs>& orders) {
    AppendOrders(orders, {EOrderName::ObstacleService, EOrderName::InterpolationService,
                          EOrderName::MatchService, EOrderName::AirplanePilotService});
}

void LevelInstaller::BuildGameStateOrders(std::vector<OrderArgs>& orders) {
    AppendOrders(orders, {EOrderName::GameplayState});
}

void LevelInstaller::BuildViewOrders(std::vector<OrderArgs>& orders) {
    AppendOrders(orders, {EOrderName::AirplaneViewService, EOrderName::AirplaneSoundService,
                          EOrderName::ObstacleViewService, EOrderName::GameplayCameraService});
}

LevelInstaller::OrderArgs LevelInstaller::BuildOrderArgs(EOrderName orderName,
                                                         EMaxSubscribers maxSubscribers) {
    return OrderArgs{orderName, maxSubscribers};
}

// Starts with every value in the enum range and crosses off the ones the list contains; what
// remains is reported. If only CheckPointService were left out, there would be one error, for that
// name.
void LevelInstaller::VerifyOrderNames(const std::vector<OrderArgs>& orderArgs) {
    std::vector<EOrderName> unused;
    // The range ends at MatchService, so an enumerator with a higher value is not checked until
    // this bound is moved. The cast also expects the values in between to have no gaps.
    for (int value = static_cast<int>(EOrderName::NotExisting);
         value <= static_cast<int>(EOrderName::MatchService); ++value) {
        unused.push_back(static_cast<EOrderName>(value));
    }
    for (const auto& args : orderArgs) {
        // A repeated name is no longer found the second time, so the guard keeps end() from being
        // passed to erase.
        if (auto found = std::find(unused.begin(), unused.end(), args.OrderName); found != unused.end()) {
            unused.erase(found);
        }
    }
    for (const EOrderName name : unused) {
        // NotExisting is part of the range but is not a real slot, so its absence from the list is
        // expected.
        if (name != EOrderName::NotExisting) {
            Log::Error(fmt::format("Unused order name:{0}! Hasn't added to orderArgs!", ToString(name)));
        }
    }
}

}  // namespace KalvoraGames::Zelvane
