/*
 * Fills the application-wide container and then starts the first level. SetupCompositionRoot binds
 * the basic services first and then calls four builders; the pool and UI builders resolve what was
 * bound before them, so the order of those calls matters. The analytics builder also leaves its
 * service and the game-info objects in members, which PostInitialize later joins to services
 * resolved from the finished container. PostInitialize then settles the level number, sends the
 * start-up events and awaits the level load. A static flag, set by both TryLoadEntryScene and
 * SetupCompositionRoot, keeps the editor redirect from starting once either has run.
 */
#include "game/Scripts/Installers/MainApplicationEntry.h"

#include "analytics/AnalyticsProviders/DebugLogAnalyticsProvider.h"
#include "analytics/Configuration/EventsContainer.h"
#include "analytics/ParametersProviders/DeviceInfoProvider.h"
#include "engine/DI/ProjectContext.h"
#include "engine/Input/Input.h"
#include "engine/Loop/Application.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneManager.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/audio-service/Logic/AudioService.h"
#include "framework/audio-service/Logic/Middleware/MiddlewareWrapper.h"
#include "framework/audio-service/Logic/Prefs/AudioSettingsPreferencesWrapper.h"
#include "framework/core/Services/ApplicationService.h"
#include "framework/core/Services/AssetServicePrototypeProvider.h"
#include "framework/core/Services/PlayerState/LoadSaveService.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/Airplane/View/AirplaneViewSkinPoolItem.h"
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/Analytics/AttributionAnalyticsProvider.h"
#include "game/Scripts/Analytics/FinishDataService.h"
#include "game/Scripts/Analytics/FunnelStepsConstantsInitialOnboarding.h"
#include "game/Scripts/Cheats/NullCheatConfig.h"
#include "game/Scripts/Cheats/StandaloneRuntimeCheatConfig.h"
#include "game/Scripts/Game/Level/FakeMaxLevelCountProvider.h"
#include "game/Scripts/Game/Level/LevelNumbers.h"
#include "game/Scripts/Game/Level/LevelService.h"
#include "game/Scripts/Game/Level/MaxLevelCountProvider.h"
#include "game/Scripts/MVVM/Factory/ViewLayoutFactory.h"
#include "game/Scripts/MVVM/Factory/ViewModelFactory.h"
#include "game/Scripts/Misc/ConfigAssetLoader.h"
#include "game/Scripts/PlayerState/PlayerStateService.h"
#include "game/Scripts/Pool/PreprocessorPool/AirplanePoolItemPreprocessor.h"
#include "game/Scripts/Pool/PreprocessorPool/PreprocessorPool.h"
#include "game/Scripts/Pool/PreprocessorPool/TrailRendererPoolItemPreprocessor.h"
#include "game/Scripts/Pool/PreprocessorPool/TypedPreprocessorsAggregator.h"
#include "game/Scripts/Pool/SceneObjectPoolService.h"
#include "game/Scripts/ThirdPartySdkServices/AppPlatformSdkService.h"
#include "game/Scripts/ThirdPartySdkServices/SocialSdkService.h"
#include "game/Scripts/UI/GameUIService.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Serialization/ComponentRegistry.h"

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::MainApplicationEntry)

namespace KalvoraGames::Zelvane {

namespace {

using Pooling::SceneObjectsPool;

// Each call gives an independent pool with its own prototype provider and object factory; only the
// assets service is shared. It is used twice, for scene objects and for the UI, with a different
// stash each time. The stash is passed by reference, so it has to outlive the pool's use of it.
std::shared_ptr<SceneObjectsPool> NewScenePool(const std::shared_ptr<AssetService::IAssetsService>& assets,
                                               Engine::Transform& stash) {
    return std::make_shared<SceneObjectsPool>(std::make_shared<Core::AssetServicePrototypeProvider>(assets),
                                              std::make_shared<Pooling::DefaultSceneObjectFactory>(), stash);
}

// The editor's cheat keys are the keyboard's.
bool ReadCheatKey(ECheatKey key, bool pressedThisFrame) {
    // The starting value keeps the code defined when the key matches no case; such a key reads as
    // Q.
    Engine::KeyCode code = Engine::KeyCode::Q;
    switch (key) {
        case ECheatKey::Q: code = Engine::KeyCode::Q; break;
        case ECheatKey::W: code = Engine::KeyCode::W; break;
        case ECheatKey::E: code = Engine::KeyCode::E; break;
        case ECheatKey::R: code = Engine::KeyCode::R; break;
    }
    // The flag chooses between the moment a key goes down and the time it is held, so one function
    // serves both kinds of cheat query.
    return pressedThisFrame ? Engine::Input::GetKeyDown(code) : Engine::Input::GetKey(code);
}

}  // namespace

// The flag is handed over with the count so that the report made in one call is remembered by the
// next; that is why it is mutable in a const method. An authored 0 therefore comes back as 1 each
// time but is logged once.
int MainApplicationEntry::MaxLevel() const {
    return LevelNumbers::ValidMaxLevel(_maxLevel, _maxLevelErrorLogged);
}

std::shared_ptr<Engine::DI::Container> MainApplicationEntry::ProjectContainer() {
    return Engine::DI::ProjectContext::Container();
}

void MainApplicationEntry::ResetStaticState() {
    // Statics outlive the component, so without this a second run in the same process would never
    // take the editor redirect again.
    _hasEverLoaded = false;
    // The service of an earlier run holds objects of a world that is gone.
    _analyticsService.reset();
}

std::shared_ptr<SequentialUpdate> MainApplicationEntry::BuildUpdater() {
    return SequentialUpdate::Create();
}

bool MainApplicationEntry::TryLoadEntryScene() {
    // Outside the editor the answer is false at once. In the editor the flag lets at most one
    // redirect through until ResetStaticState clears it.
    if (!Engine::Application::isEditor() || _hasEverLoaded) {
        return false;
    }
    // Set before the load begins, so a second call made while the bootstrap scene is still loading
    // answers false and starts no second load.
    _hasEverLoaded = true;
    // The container has no bindings from SetupCompositionRoot yet, so a temporary level service is
    // put together by hand with a stand-alone level count. The analytics service is still null
    // here: it is made only after SetupCompositionRoot has set the flag, and ResetStaticState
    // clears both together.
    auto levelService = std::make_shared<LevelService>(std::make_shared<FakeMaxLevelCountProvider>(), _analyticsService);
    // The load is not awaited, so true means that it was started, not that the scene is ready.
    levelService->LoadBootstrap().Forget();
    return true;
}

// Only the authored settings are visited, after those of the base class. Members such as
// _gameInfoProvider are left out because they are built in code at start-up.
void MainApplicationEntry::Visit(Engine::FieldVisitor& visitor) {
    BaseApplicationEntry::Visit(visitor);
    visitor("_maxLevel", _maxLevel);
    visitor("_uiCanvasHolder", _uiCanvasHolder);
    visitor("_resourcesStorageData", _resourcesStorageData);
    visitor("_sceneObjectStash", _sceneObjectStash);
    visitor("_featureToggleConfig", _featureToggleConfig);
    visitor("_eventsContainer", _eventsContainer);
    visitor("_attributionAnalyticsConfig", _attributionAnalyticsConfig);
    visitor("_analyticsHelperTemplate", _analyticsHelperTemplate);
}

void MainApplicationEntry::SetupCompositionRoot() {
    // Comes first so that a level scene loaded later in this run is not sent back to the bootstrap
    // scene by TryLoadEntryScene.
    _hasEverLoaded = true;
    auto& container = *ProjectContainer();
    container.Bind<Core::ApplicationService>().As<Core::IApplicationService, Core::ApplicationService>().AsSingle();
    container.Bind<IMaxLevelCountProvider>().FromInstance(std::make_shared<MaxLevelCountProvider>(MaxLevel()));
    container.Bind<IFeatureToggleConfig>().FromInstance(
        ConfigAssetLoader::Load<FeatureToggleConfigAsset>(_featureToggleConfig, "_featureToggleConfig"));
    // Both branches answer ICheatConfig, so code that asks for it needs no editor check of its
    // own. The editor variant is also bound as IDisposable and gets its key reading from
    // ReadCheatKey.
    if (Engine::Application::isEditor()) {
        container.Bind<StandaloneRuntimeCheatConfig>()
            .As<ICheatConfig, Engine::IDisposable>()
            .FromInstance(std::make_shared<StandaloneRuntimeCheatConfig>(&ReadCheatKey));
    } else {
        container.Bind<ICheatConfig>().FromInstance(std::make_shared<NullCheatConfig>());
    }
    // The relay is built right here, not when it is first asked for, because FromInstance takes a
    // finished object.
    container.Bind<SequentialUpdate>().As<Base::IUpdateSender>().FromInstance(BuildUpdater());
    // The service gets its own copy of the storage data and does not point into this component,
    // which goes with the bootstrap scene. This binding has to stand before the pool and UI
    // builders run, since both resolve IAssetsService.
    container.Bind<AssetService::IAssetsService>().FromInstance(std::make_shared<AssetService::KeyedAssetsService>(
        std::make_shared<AssetService::ResourcesStorageData>(_resourcesStorageData)));
    container.Bind<Core::LoadSaveService>().As<Core::ILoadSaveService>().AsSingle();
    container.Bind<PlayerStateService>().As<IPlayerStateService>().AsSingle();
    container.Bind<LevelService>().As<ILevelService, LevelService>().AsSingle();
    // Built by hand because the same object is needed twice: in the container for its users and in
    // the start-up list through AddInitializable. The app-platform service below follows the same
    // pattern.
    auto social = std::make_shared<SocialSdkService>();
    container.Bind<SocialSdkService>().As<ISocialSdkService, SocialSdkService>().FromInstance(social);
    AddInitializable(social, false);
    auto appPlatform = std::make_shared<AppPlatformSdkService>();
    container.Bind<AppPlatformSdkService>().As<IAppPlatformSdkService, AppPlatformSdkService>().FromInstance(appPlatform);
    AddInitializable(appPlatform, false);
    // These calls follow the bindings above because the pool builder resolves IAssetsService and
    // the UI builder resolves that and IApplicationService. Moving either one up would make it ask
    // for something not bound yet.
    BuildAndBindSceneObjectPool(container);
    BuildAndBindUIServices(container);
    BuildAndBindAudioService(container);
    BuildAndBindAnalyticsService(container);
}

void MainApplicationEntry::BuildAndBindSceneObjectPool(Engine::DI::Container& container) {
    // The stash starts out in the bootstrap scene. Pooled objects parked under it would be
    // destroyed with that scene when the level loads, so it is made to survive scene changes
    // before the pool receives it. The reference must be set in the scene.
    Engine::SceneManager::DontDestroyOnLoad(_sceneObjectStash.Get()->sceneObject());
    auto assets = container.Resolve<AssetService::IAssetsService>();
    auto pool = NewScenePool(assets, *_sceneObjectStash.Get());
    // The service wraps the very pool that is bound below as SceneObjectsPool, so users of either
    // type draw from the same stock.
    auto poolService = std::make_shared<SceneObjectPoolService>(pool);
    container.Bind<SceneObjectsPool>().FromInstance(pool);
    container.Bind<SceneObjectPoolService>().As<ISceneObjectPoolService>().FromInstance(poolService);
    auto aggregator = std::make_shared<TypedPreprocessorsAggregator>();
    aggregator->AddPreprocessor<Engine::TrailRenderer>(std::make_shared<TrailRendererPoolItemPreprocessor>());
    // This preprocessor takes the aggregator it is itself registered in, so the aggregator has to
    // exist first and is passed on as a shared object.
    aggregator->AddPreprocessor<AirplaneViewSkinPoolItem>(std::make_shared<AirplanePoolItemPreprocessor>(aggregator));
    container.Bind<TypedPreprocessorsAggregator>().As<ITypedPreprocessorsAggregator>().FromInstance(aggregator);
    container.Bind<PreprocessorPool>().As<IPreprocessorPool>().FromInstance(
        std::make_shared<PreprocessorPool>(poolService, aggregator));
}

// The UI has a pool of its own, stashed under the canvas holder's Stash canvas; the one
// GameUIService answers both IGameUIService and IUIService.
void MainApplicationEntry::BuildAndBindUIServices(Engine::DI::Container& container) {
    auto& holder = *_uiCanvasHolder.Get();
    // The root is kept, not just the holder, because the holder may sit below other objects;
    // keeping the root preserves the whole canvas tree across scene loads.
    Engine::SceneManager::DontDestroyOnLoad(holder.sceneObject().transform().root().sceneObject());
    auto assets = container.Resolve<AssetService::IAssetsService>();
    auto pool = NewScenePool(assets, holder.Stash()->transform());
    auto viewModels = std::make_shared<ViewModelFactory>();
    auto application = container.Resolve<Core::IApplicationService>();
    // The layout factory and the UI service get the same UI pool. It is not bound in the
    // container, so resolving SceneObjectsPool still gives the scene pool.
    auto layouts = std::make_shared<ViewLayoutFactory>(pool, application);
    auto uiService = std::make_shared<GameUIService>(layouts, viewModels, pool, holder);
    container.Bind<GameUIService>().As<IGameUIService>().FromInstance(uiService);
    container.Bind<GameUIService>().As<UISystem::IUIService>().FromInstance(uiService);
}

void MainApplicationEntry::BuildAndBindAudioService(Engine::DI::Container& container) {
    // One preferences object goes to the audio service and to users of IAudioSettingsPrefs, so
    // both work on the same settings.
    auto prefs = std::make_shared<Audio::AudioSettingsPreferencesWrapper>();
    auto audio = std::make_shared<Audio::AudioService>(prefs, std::make_shared<Audio::Middleware::MiddlewareWrapper>());
    AddInitializable(audio, false);
    container.Bind<Audio::AudioService>().As<Audio::IAudioService, Engine::IDisposable>().FromInstance(audio);
    container.Bind<Audio::AudioSettingsPreferencesWrapper>().As<Audio::IAudioSettingsPrefs>().FromInstance(prefs);
}

void MainApplicationEntry::BuildAndBindAnalyticsService(Engine::DI::Container& container) {
    // The lambda holds its own copy of the template reference instead of this, so making the
    // helper does not depend on the component. PostInitialize resolves the helper and keeps it in
    // _analyticsHelper.
    container.Bind<AnalyticsHelper>().AsSingle().FromMethod(
        [helperTemplate = _analyticsHelperTemplate](Engine::DI::Container&) {
            return InstantiateAnalyticsHelper(helperTemplate);
        });
    const auto definitions = ConfigAssetLoader::LoadDocument(_eventsContainer, "_eventsContainer");
    _analyticsService = std::make_shared<AnalyticService::AnalyticsService>(
        AnalyticService::EventsContainer::FromJson(definitions.Json, definitions.File), nullptr);
    container.Bind<FinishDataService>().AsSingle();
    _gameInfoDataService = std::make_shared<GameInfoDataService>();
    container.Bind<GameInfoDataService>().FromInstance(_gameInfoDataService);
    const auto attribution = ConfigAssetLoader::Load<Vemtoro::Analytics::AttributionAnalyticsConfig>(
        _attributionAnalyticsConfig, "_attributionAnalyticsConfig");
    // All providers are registered before the service joins the start-up list, so the set is
    // complete when its initialization runs.
    _analyticsService->RegisterAnalyticsProvider(std::make_shared<Vemtoro::Analytics::AttributionAnalyticsProvider>(*attribution));
    _analyticsService->RegisterAnalyticsProvider(std::make_shared<::DebugLogAnalyticsProvider>());
    _analyticsService->RegisterParameterProvider(std::make_shared<AnalyticService::DeviceInfoProvider>());
    // Registered while it still has no services of its own; PostInitialize supplies them through
    // RegisterServices before any start-up event is sent. The member keeps it reachable until
    // then.
    _gameInfoProvider = std::make_shared<GameInfoAnalyticsParametersProvider>();
    _analyticsService->RegisterParameterProvider(_gameInfoProvider);
    container.Bind<AnalyticService::AnalyticsService>()
        .As<AnalyticService::IAnalyticsService, AnalyticService::AnalyticsService>()
        .FromInstance(_analyticsService);
    AddInitializable(_analyticsService, false);
    container.Bind<AnalyticsFunnelService>().As<AnalyticsFunnelService, IAnalyticsFunnelService>().AsSingle();
}

// The helper's template is an inactive object of the bootstrap scene; its copy wakes at
// the top level and moves itself out of the scene.
std::shared_ptr<AnalyticsHelper> MainApplicationEntry::InstantiateAnalyticsHelper(
    const Engine::Ref<Engine::SceneObject>& helperTemplate) {
    auto* source = helperTemplate.Get();
    if (source == nullptr) {
        throw GameException("_analyticsHelperTemplate: no template object is set");
    }
    auto copy = Engine::Instantiate(*source);
    // The copy takes over the template's inactive state, so it has to be switched on explicitly.
    copy->SetActive(true);
    auto* helper = copy->GetComponent<AnalyticsHelper>();
    if (helper == nullptr) {
        throw GameException("_analyticsHelperTemplate: '" + source->name() + "' has no AnalyticsHelper");
    }
    // Ownership is shared with the component's existing owner. Building a new shared pointer from
    // the raw one would create a second, independent owner and destroy the helper twice.
    return std::static_pointer_cast<AnalyticsHelper>(helper->shared_from_this());
}

Engine::Task<> MainApplicationEntry::PostInitialize() {
    auto container = ProjectContainer();
    auto levelService = container->Resolve<ILevelService>();
    auto playerStateService = container->Resolve<IPlayerStateService>();
    auto funnel = container->Resolve<AnalyticsFunnelService>();
    _analyticsHelper = container->Resolve<AnalyticsHelper>();
    // Both registrations must come before SendEvents and SendInitEvents below, because the
    // provider and the helper were created without these services.
    _gameInfoProvider->RegisterServices(levelService, _gameInfoDataService);
    _analyticsHelper->RegisterServices(_analyticsService, _gameInfoDataService);
    int levelId = playerStateService->LoadLevelId();
    // The mark means that the saved level was finished but the number was not moved on. With a
    // saved 4 and the mark set, 5 is stored and loaded; without it, 4 is loaded again and nothing
    // is saved.
    if (playerStateService->IsDirtyFinishLevel()) {
        playerStateService->SetDirtyFinishLevel(false);
        levelId = LevelNumbers::Add(levelId, 1);
        playerStateService->SaveLevelData(LevelData{levelId});
    }
    // Set before the events go out and the load begins, so whoever reads this index from the level
    // service meanwhile finds the level chosen above.
    levelService->SetPassThroughLevelIndex(levelId);
    _analyticsHelper->SendEvents();
    funnel->SendInitEvents();
    auto load = levelService->LoadLevel(levelId);
    co_await load;
    // Reached only after the awaited load has finished; if the load throws, neither of these two
    // steps is sent.
    funnel->SendEvent(::FunnelStepsConstantsInitialOnboarding::D0003LaunchscreenLoadingEnd);
    funnel->SendEvent(::FunnelStepsConstantsInitialOnboarding::D0004CoreCollectLoadingStart);
}

}  // namespace KalvoraGames::Zelvane
