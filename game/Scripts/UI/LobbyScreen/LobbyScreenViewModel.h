/*
 * Serves the lobby screen with level numbers, the level's name and its sprites, and takes the
 * player's clicks in return. The level getters return stored members, while CurrentLevelIndex asks
 * the level service on each call. The sprites are reachable only once a holder has been set, so
 * Initialize has to be awaited before the screen reads them. The tooltip members share one flag
 * and one cancellation source, which tie a showing to this object's lifetime.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/Tasks/Task.h"
#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "framework/asset-service/Runtime/Assets/IAssetsService.h"
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/Game/Level/IMaxLevelCountProvider.h"
#include "game/Scripts/GlobalEvents/IGameEvents.h"
#include "game/Scripts/UI/LobbyScreen/ILobbyScreenViewModel.h"
#include "game/Scripts/UI/MessageTooltip/MessageTooltipViewModel.h"
#include "ui-service/Runtime/Core/IUIService.h"
#include "ui-service/Runtime/Core/UIReference.h"

namespace KalvoraGames::Zelvane {

// The lobby's view model, made by the lobby state, which awaits Initialize (the sprites
// holder) before it opens the screen. The lobby screen disposes it when it closes; that
// cancels a pending tooltip wait (the tooltip then closes at once) and releases the
// sprites. Must be made with std::make_shared: the tooltip showing keeps it alive.
class LobbyScreenViewModel final : public MVVM::BaseViewModel,
                                   public ILobbyScreenViewModel,
                                   public std::enable_shared_from_this<LobbyScreenViewModel> {
public:
    // In milliseconds, so 1500 is one and a half seconds.
    static constexpr int TooltipCloseTimeMs = 1500;
    static constexpr const char* SpritesAssetsHolderTemplate = "SpritesAssetsHolder_Prefab";
    static constexpr const char* MessageTooltipViewLayout = "MessageTooltip_Prefab_ViewLayout";
    static constexpr const char* HangarScreenViewLayout = "HangarScreenViewLayout";

    // The maximum level count provider comes by reference and has no member that keeps it, unlike
    // the services passed beside it.
    LobbyScreenViewModel(std::shared_ptr<UISystem::IUIService> uiService,
                         std::shared_ptr<IGameEvents> gameEvents, std::shared_ptr<ILevelService> levelService,
                         const std::shared_ptr<IMaxLevelCountProvider>& maxLevelCountProvider,
                         std::shared_ptr<AssetService::IAssetsService> assetsService,
                         std::shared_ptr<AnalyticsFunnelService> analyticsFunnelService,
                         std::function<void(int)> onLoadLevelClicked,
                         std::function<void(bool)> onOffsetLoadLevelClicked);

    // Loads the sprites holder and its sprites, then sends the funnel's level start.
    Engine::Task<> Initialize();

    // Read from the service each time, so it can differ from LevelIndex, which returns the stored
    // number.
    int CurrentLevelIndex() const override { return _levelService->PassThroughLevelIndex(); }
    void OpenSettings() override;
    void OpenShop() override;
    void HandleOnClickPlay() override;
    const std::string& LevelName() const override { return _levelName; }
    int LevelIndex() const override { return _levelIndex; }
    int RestrictLevelIndex() const override { return _restrictLevelIndex; }
    int PrevRestrictLevelIndex() const override { return _prevRestrictLevelIndex; }
    int NextRestrictLevelIndex() const override { return _nextRestrictLevelIndex; }
    int MaxLevelIndex() const override { return _maxLevelIndex; }
    const std::shared_ptr<ILevelService>& LevelService() const override { return _levelService; }
    // A plain pointer that owns nothing: it is null until a holder has been set, and callers must
    // not keep it beyond this view model.
    const Zelvane::SpritesAssetsHolder* SpritesAssetsHolder() const override { return _spritesAssetsHolder; }
    void HandleOnClickLoadLevel(int level) override;
    void HandleOnClickPrevLoadLevel() override;
    void HandleOnClickNextLoadLevel() override;
    std::shared_ptr<Engine::SpriteAsset> GetLevelGradient(int levelIndex) override;

    // True from the start of a tooltip showing until its closing has finished.
    bool IsShowingTooltip() const { return _isShowingTooltip; }

protected:
    void OnDispose() override;

private:
    Engine::Task<> ShowTooltipAsync();
    Engine::Task<> WaitBeforeTooltipClose();

    std::shared_ptr<UISystem::IUIService> _uiService;
    std::shared_ptr<IGameEvents> _gameEvents;
    std::shared_ptr<ILevelService> _levelService;
    std::shared_ptr<AssetService::IAssetsService> _assetsService;
    std::shared_ptr<AnalyticsFunnelService> _analyticsFunnelService;
    // Calling an empty std::function throws std::bad_function_call, so the maker should pass a
    // real callable for both callbacks.
    std::function<void(int)> _onLoadLevelClicked;
    std::function<void(bool)> _onOffsetLoadLevelClicked;
    // Made together with this object, so it exists before the first showing.
    std::shared_ptr<MessageTooltipViewModel> _messageViewModel = std::make_shared<MessageTooltipViewModel>();
    // Held by value, so it dies with the view model; a task that waits on its token needs the view
    // model alive until the wait ends.
    Engine::CancellationTokenSource _onDestroyTokenSource;
    std::shared_ptr<UISystem::UIReference> _messageReference;
    std::shared_ptr<UISystem::UIReference> _hangarReference;
    bool _isShowingTooltip = false;
    std::string _levelName;
    // These five indices have no default value, so the constructor has to set each one before a
    // getter reads it.
    int _levelIndex;
    int _restrictLevelIndex;
    int _prevRestrictLevelIndex;
    int _nextRestrictLevelIndex;
    int _maxLevelIndex;
    // Shares ownership of the scene object, which the plain component pointer below does not do.
    std::shared_ptr<Engine::SceneObject> _spritesAssetsHolderObject;
    Zelvane::SpritesAssetsHolder* _spritesAssetsHolder = nullptr;
    // Kept apart from the pointer because a holder can exist while its sprites are still loading:
    // LoadSpritesAsync is a separate awaited step.
    bool _spritesLoaded = false;
};

}  // namespace KalvoraGames::Zelvane
