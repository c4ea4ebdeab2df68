#pragma once

#include <memory>
#include <string>

#include "analytics/Core/AnalyticsService.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/AssetRef.h"
#include "framework/asset-service/Runtime/ResourcesStorageData.h"
#include "framework/bootstrap/BaseApplicationEntry.h"
#include "game/Scripts/Analytics/AnalyticsHelper.h"
#include "game/Scripts/Analytics/AttributionAnalyticsConfig.h"
#include "game/Scripts/Analytics/GameInfoAnalyticsParametersProvider.h"
#include "game/Scripts/Analytics/GameInfoDataService.h"
#include "game/Scripts/Cheats/FeatureToggleConfigAsset.h"
#include "game/Scripts/Game/Level/IMaxLevelCountProvider.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "ui-service/Runtime/Helpers/UICanvasHolder.h"

namespace KalvoraGames::Zelvane {

// The bootstrap scene's component that starts the game. Its start-up sequence (see
// BaseApplicationEntry) fills the application scope in SetupCompositionRoot, runs the four
// start-up units (social SDK, app-platform SDK, audio, analytics) and, in PostInitialize,
// picks the level (moving on from a finished one), sends the start-up events and funnel
// steps and loads the level scene, whose LevelInstaller builds the level scope under this one.
//
// The application scope answers IMaxLevelCountProvider with a value holding the authored
// count (at least 1), not with this component, which goes with the bootstrap scene.
class MainApplicationEntry final : public Bootstrap::BaseApplicationEntry, public IMaxLevelCountProvider {
public:
    // The authored level count; below 1 it is logged once, naming the field, and counts as 1.
    int MaxLevel() const override;

    // The application scope, made on first access and kept for the run.
    static std::shared_ptr<Engine::DI::Container> ProjectContainer();
    // The editor redirect: inside the editor, before the bootstrap scene ran in this process,
    // starts loading "Bootstrap" and answers true (the level installer then installs nothing).
    static bool TryLoadEntryScene();
    // Forgets what the previous run of the process left: the host and the tests' engine call
    // it before the first scene loads.
    static void ResetStaticState();
    // The frame-update relay on a new "Root SequentialUpdate" object that survives scene loads.
    static std::shared_ptr<SequentialUpdate> BuildUpdater();

    void Visit(Engine::FieldVisitor& visitor) override;

    // Authored settings, public for the content checks and tests.
    int _maxLevel = 0;
    Engine::Ref<UISystem::UICanvasHolder> _uiCanvasHolder;
    AssetService::ResourcesStorageData _resourcesStorageData;
    Engine::Ref<Engine::Transform> _sceneObjectStash;
    Engine::AssetRef<FeatureToggleConfigAsset> _featureToggleConfig;
    Engine::AssetReference _eventsContainer;
    Engine::AssetRef<Vemtoro::Analytics::AttributionAnalyticsConfig> _attributionAnalyticsConfig;
    Engine::Ref<Engine::SceneObject> _analyticsHelperTemplate;

protected:
    std::string LoadingScreenReleaseTemplateName() const override { return "DefaultReleaseLoadingScreen"; }
    std::string LoadingScreenDebugTemplateName() const override { return "DebugLoadingScreen"; }
    void SetupCompositionRoot() override;
    Engine::Task<> PostInitialize() override;

private:
    void BuildAndBindSceneObjectPool(Engine::DI::Container& container);
    void BuildAndBindUIServices(Engine::DI::Container& container);
    void BuildAndBindAudioService(Engine::DI::Container& container);
    void BuildAndBindAnalyticsService(Engine::DI::Container& container);
    static std::shared_ptr<AnalyticsHelper> InstantiateAnalyticsHelper(
        const Engine::Ref<Engine::SceneObject>& helperTemplate);

    std::shared_ptr<GameInfoAnalyticsParametersProvider> _gameInfoProvider;
    std::shared_ptr<GameInfoDataService> _gameInfoDataService;
    std::shared_ptr<AnalyticsHelper> _analyticsHelper;
    mutable bool _maxLevelErrorLogged = false;

    static inline bool _hasEverLoaded = false;
    static inline std::shared_ptr<AnalyticService::AnalyticsService> _analyticsService;
};

}  // namespace KalvoraGames::Zelvane
