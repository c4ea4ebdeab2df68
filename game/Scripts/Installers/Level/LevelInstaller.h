#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Container.h"
#include "engine/DI/MonoInstaller.h"
#include "engine/Serialization/AssetRef.h"
#include "engine/Tasks/Task.h"
#include "foundation/Base/Runtime/Initialization/Initializer.h"
#include "game/Scripts/Airplane/Bots/BotsConfig.h"
#include "game/Scripts/Airplane/Sounds/AirplaneSoundsConfig.h"
#include "game/Scripts/Game/GameplayCamera/GameplayCameraConfig.h"
#include "game/Scripts/Game/GameplayCamera/SceneVirtualCameraKeyValueRepository.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Input/GameplayInputConfig.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewConfig.h"
#include "game/Scripts/Track/SceneAssetsHolder.h"

namespace KalvoraGames::Zelvane {

// The level scene's installer: fills the level scope (a child of the application scope that
// lives as long as the scene) with everything one race needs, then starts the level
// initialiser (inventory, then the death feature's effects, then the game). When the scene
// goes for anything but quitting, it closes every widget and clears every plane preview.
//
// The initialiser starts on the frame after the install: the scope's eager services exist
// and the scene's other components are awake by then. It holds the scope and stops once the
// scope is disposed.
class LevelInstaller final : public Engine::DI::MonoInstaller {
public:
    using OrderArgs = IGameLoopService::OrderArgs;

    void InstallBindings(Engine::DI::Container& container) override;
    Engine::Task<> InitAsync(std::shared_ptr<Base::Initializer> initializer,
                             std::shared_ptr<Engine::DI::Container> levelScope);

    // Logs "Unused order name:{0}! Hasn't added to orderArgs!" for every order name other than
    // NotExisting that the list lacks (duplicates are not reported).
    // The level scope's factories, game loop and race features; tests that compose a level
    // scope of their own bind them through these too.
    static void BindFactories(Engine::DI::Container& container);
    static void BindGameLoop(Engine::DI::Container& container);
    static void BindFeatures(Engine::DI::Container& container);
    static void VerifyOrderNames(const std::vector<OrderArgs>& orderArgs);
    // The game's order list: physics, logic, game state, views, each order taking one subscriber.
    static std::vector<OrderArgs> BuildOrders();
    static void BuildPhysicsOrders(std::vector<OrderArgs>& orders);
    static void BuildLogicOrders(std::vector<OrderArgs>& orders);
    static void BuildGameStateOrders(std::vector<OrderArgs>& orders);
    static void BuildViewOrders(std::vector<OrderArgs>& orders);
    static OrderArgs BuildOrderArgs(IGameLoopService::EOrderName orderName,
                                    IGameLoopService::EMaxSubscribers maxSubscribers);

    // The application's wants-to-quit query: notes it and allows quitting.
    bool WantsToQuit();
    // True once the level initialiser has run to its end: the game started, the lobby entered.
    bool IsStarted() const { return _isStarted; }

    void Visit(Engine::FieldVisitor& visitor) override;

    // Authored settings.
    Engine::AssetRef<GameplayInputConfig> _editorGameplayInputConfig;
    Engine::AssetRef<GameplayInputConfig> _mobileGameplayInputConfig;
    Engine::AssetRef<RenderTexturePreviewConfig> _renderTexturePreviewConfig;
    Engine::AssetRef<BotsConfig> _botsConfig;
    Engine::AssetRef<GameplayCameraConfig> _gameplayCameraConfig;
    Engine::AssetRef<AirplaneSoundsConfig> _airplaneSoundsConfig;
    Engine::Ref<SceneAssetsHolder> _sceneAssetsHolder;
    Engine::Ref<SceneVirtualCameraKeyValueRepository> _cameraKeyValueRepository;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LogLoadedScenes() const;
    void BindConfigs(Engine::DI::Container& container);
    void BindCameraRepository(Engine::DI::Container& container);
    void BindStateMachine(Engine::DI::Container& container);

    std::weak_ptr<Engine::DI::Container> _levelScope;
    std::uint64_t _wantsToQuitHandler = 0;
    bool _wantsToQuit = false;
    bool _isStarted = false;
};

}  // namespace KalvoraGames::Zelvane
