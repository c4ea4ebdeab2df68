/*
 * Holds the lobby's level numbers, loads its sprites and carries out its button actions. The
 * numbers are copied from the level service at construction, and Initialize then loads the holder
 * that GetLevelGradient and the strip read from. Play goes out as a game event, level jumps go to
 * callbacks, and the settings and hangar buttons open other widgets through the UI service.
 * Disposal cancels the tooltip's wait and releases the loaded assets. The coroutines hold a shared
 * pointer to this object, so it must be owned by a shared_ptr.
 */
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewModel.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/Waits.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/UI/HangarScreen/HangarScreen.h"
#include "game/Scripts/UI/LobbyScreen/LevelSprites.h"
#include "game/Scripts/UI/MessageTooltip/MessageTooltip.h"

namespace KalvoraGames::Zelvane {

// The level service is read through the member because the parameter has been moved from by then.
// Members are initialized in declaration order, so _levelService must stay declared before the
// name and the level numbers.
LobbyScreenViewModel::LobbyScreenViewModel(
    std::shared_ptr<UISystem::IUIService> uiService, std::shared_ptr<IGameEvents> gameEvents,
    std::shared_ptr<ILevelService> levelService,
    const std::shared_ptr<IMaxLevelCountProvider>& maxLevelCountProvider,
    std::shared_ptr<AssetService::IAssetsService> assetsService,
    std::shared_ptr<AnalyticsFunnelService> analyticsFunnelService,
    std::function<void(int)> onLoadLevelClicked, std::function<void(bool)> onOffsetLoadLevelClicked)
    : _uiService(std::move(uiService)),
      _gameEvents(std::move(gameEvents)),
      _levelService(std::move(levelService)),
      _assetsService(std::move(assetsService)),
      _analyticsFunnelService(std::move(analyticsFunnelService)),
      _onLoadLevelClicked(std::move(onLoadLevelClicked)),
      _onOffsetLoadLevelClicked(std::move(onOffsetLoadLevelClicked)),
      _levelName(fmt::format("LEVEL {0}", _levelService->PassThroughLevelIndex())),
      _levelIndex(_levelService->PassThroughLevelIndex()),
      _restrictLevelIndex(_levelService->RestrictedLevelIndex()),
      _prevRestrictLevelIndex(_levelService->PrevRestrictLevelIndex()),
      _nextRestrictLevelIndex(_levelService->NextRestrictedLevelIndex()),
      _maxLevelIndex(maxLevelCountProvider->MaxLevel()) {}

Engine::Task<> LobbyScreenViewModel::Initialize() {
    // Keeps the view model alive across the awaits below, even if its other owners let go of it
    // meanwhile.
    auto self = shared_from_this();
    auto holderObject = co_await _assetsService->LoadAssetAsync<Engine::SceneObject>(
        AssetService::AssetData(SpritesAssetsHolderTemplate));
    auto* holder =
        holderObject == nullptr ? nullptr : holderObject->GetComponent<Zelvane::SpritesAssetsHolder>();
    if (holder == nullptr) {
        throw GameException(fmt::format("'{0}' has no SpritesAssetsHolder", SpritesAssetsHolderTemplate));
    }
    // The holder is a component of this object, so the raw pointer stored next is valid only while
    // the object is kept.
    _spritesAssetsHolderObject = std::move(holderObject);
    _spritesAssetsHolder = holder;
    // Raised before the sprites are loaded, so that OnDispose clears their keys even when that
    // load fails or is still running.
    _spritesLoaded = true;
    co_await holder->LoadSpritesAsync(_assetsService);
    // Reached only after the sprites have loaded; a failed load throws first and no level start is
    // reported.
    _analyticsFunnelService->SendLevelStartEvent();
}

// Shows a message tooltip that closes by itself. Presses are ignored until the current one has
// closed.
void LobbyScreenViewModel::OpenSettings() {
    if (!_isShowingTooltip) {
        ShowTooltipAsync().Forget();
    }
}

// One hangar at a time: a press while one is opening or open does nothing; once it is
// closing a press opens a new one.
void LobbyScreenViewModel::OpenShop() {
    using State = UISystem::IUIWidget::UIWidgetState;
    // A kept reference does not prove that the hangar is open, so its state decides; None, Closing
    // and Closed all let a new one replace it.
    if (_hangarReference != nullptr) {
        const auto state = _hangarReference->WidgetState();
        if (state != State::None && state != State::Closing && state != State::Closed) {
            return;
        }
    }
    _hangarReference =
        _uiService->Open<HangarScreen>(UISystem::IUIService::LayoutKey(HangarScreenViewLayout));
}

// The click is reported to analytics before the event is emitted, so it is recorded ahead of
// whatever the event's listeners do.
void LobbyScreenViewModel::HandleOnClickPlay() {
    _analyticsFunnelService->SendClickStartRaceEvent();
    _gameEvents->PlayInitiated().Emit();
}

// The callback is optional; without one the request is dropped.
void LobbyScreenViewModel::HandleOnClickLoadLevel(int level) {
    if (_onLoadLevelClicked) {
        _onLoadLevelClicked(level);
    }
}

// The callback takes a direction and not a level number: false means the previous level, true the
// next.
void LobbyScreenViewModel::HandleOnClickPrevLoadLevel() {
    if (_onOffsetLoadLevelClicked) {
        _onOffsetLoadLevelClicked(false);
    }
}

void LobbyScreenViewModel::HandleOnClickNextLoadLevel() {
    if (_onOffsetLoadLevelClicked) {
        _onOffsetLoadLevelClicked(true);
    }
}

// Throws GameException while the holder is null, which is the case before Initialize has stored it
// and again after disposal.
std::shared_ptr<Engine::SpriteAsset> LobbyScreenViewModel::GetLevelGradient(int levelIndex) {
    return LevelSprites::Gradient(*_levelService, _spritesAssetsHolder, levelIndex);
}

void LobbyScreenViewModel::OnDispose() {
    // Cancelled first, so a tooltip still waiting stops its delay and goes on to close.
    _onDestroyTokenSource.Cancel();
    // Guards the release: it is skipped if no holder was stored, and clearing the flag stops a
    // second pass from releasing the same keys again.
    if (_spritesLoaded) {
        _spritesLoaded = false;
        // The keys must be copied before the holder's object is reset below, since the holder
        // belongs to that object. The template's own key is added so the holder asset is cleared
        // along with its sprites.
        std::vector<std::string> keys =
            _spritesAssetsHolder == nullptr ? std::vector<std::string>{} : _spritesAssetsHolder->SpriteKeys();
        keys.emplace_back(SpritesAssetsHolderTemplate);
        _spritesAssetsHolder = nullptr;
        _spritesAssetsHolderObject.reset();
        _assetsService->ClearAssetsAsync(std::move(keys)).Forget();
    }
    BaseViewModel::OnDispose();
}

// The flag is cleared on every path, so a failed showing never blocks the settings button.
Engine::Task<> LobbyScreenViewModel::ShowTooltipAsync() {
    auto self = shared_from_this();
    // Set before the first await, so a second press is refused even while the tooltip is still
    // opening.
    _isShowingTooltip = true;
    try {
        _messageReference = co_await _uiService->OpenAsync<MessageTooltip>(
            _messageViewModel, UISystem::IUIService::LayoutKey(MessageTooltipViewLayout));
        // Returns normally on disposal too, so the tooltip is closed in either case.
        co_await WaitBeforeTooltipClose();
        co_await _uiService->CloseAsync(_messageReference, true);
    } catch (...) {
        _isShowingTooltip = false;
        throw;
    }
    _isShowingTooltip = false;
}

// Ends early, without an error, when the view model is disposed.
Engine::Task<> LobbyScreenViewModel::WaitBeforeTooltipClose() {
    try {
        // Dividing by a float turns milliseconds into seconds and keeps the fraction: 1500 would
        // give 1.5. Only cancellation is swallowed here; other exceptions reach ShowTooltipAsync.
        co_await Engine::Tasks::Delay(TooltipCloseTimeMs / 1000.0f, Engine::Tasks::DelayType::Scaled,
                                      Engine::Tasks::PlayerLoopTiming::Update, _onDestroyTokenSource.Token());
    } catch (const Engine::OperationCanceledException&) {
    }
}

}  // namespace KalvoraGames::Zelvane
