/*
 * Drives the race display by pushing view-model changes into the layout and button presses back
 * into the model. The markers live in _airplaneWidgets, keyed by player id: assembly fills the
 * map, the model's events change it later, and a reconcile pass covers the time between. That pass
 * reuses the two event handlers, which ignore an id already added or already removed. A removed
 * marker leaves the map at once, though its closing may have to wait.
 */
#include "game/Scripts/UI/GameScreen/GameScreen.h"

#include <fmt/format.h>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/Rendering/Material.h"
#include "engine/Rendering/Shader.h"
#include "engine/Tasks/Waits.h"
#include "engine/UI/RectTransform.h"
#include "foundation/ReactiveTypes/Runtime/Extensions/ReactiveTypesExtension.h"
#include "foundation/ReactiveTypes/Runtime/SubscriptionHelper/Subscription.h"
#include "game/Scripts/UI/GameScreen/AirplaneWidgetViewModel.h"
#include "ui-service/Runtime/Core/IUIService.h"
#include "ui-service/Runtime/Core/UIReference.h"

namespace KalvoraGames::Zelvane {

using ReactiveTypes::ReactiveTypesExtension;
using ReactiveTypes::Subscription;
using AirplaneModelArgs = IGameScreenViewModel::AirplaneWidgetViewModelsMap::PairArgs;

int GameScreen::SpeedFillAmountShaderProperty() {
    static const int id = Engine::Shader::PropertyToID("_FillAmount");
    return id;
}

// The model is taken by value, so the coroutine frame owns it across the wait; the service is held
// by reference and must outlive the task.
Engine::Task<std::shared_ptr<UISystem::UIReference>> GameScreen::OpenAsync(
    UISystem::IUIService& uiService, std::shared_ptr<IGameScreenViewModel> viewModel) {
    std::exception_ptr failure;
    try {
        co_return co_await uiService.OpenAsync<GameScreen>(viewModel, ViewLayoutKey);
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached only after a failure, since success returns from inside the try block.
    viewModel->Dispose();
    std::rethrow_exception(failure);
}

// The markers of the bots present now; those joining later come through the add event.
void GameScreen::OnAssembleChildWidgets() {
    auto* parent = &Layout()->transform();
    for (const auto& [id, model] : ViewModel()->AirplaneWidgetViewModels()) {
        _airplaneWidgets[id] =
            CreateEmbeddedWidget<AirplaneWidget>(model, AirplaneWidgetTemplateViewLayout, parent);
    }
}

void GameScreen::InitializeInternal() {
    auto* layout = Layout();
    auto* viewModel = ViewModel();
    // The model keeps these references and disables the drag component when it is disposed.
    viewModel->SetDragComponents(layout->DragComponent.Get(), layout->DebugDragComponent.Get());
    Disposables().Add(Subscription::Create([viewModel] { viewModel->Dispose(); }));
    if (auto* backToMenu = layout->BackToMenuButton.Get()) {
        Disposables().Add(Subscription::Create(backToMenu->onClick(),
                                               Engine::Action<>([viewModel] { viewModel->BackToMenu(); })));
    }
    Disposables().Add(ReactiveTypesExtension::SubscribeOnValueChanged<float>(
        viewModel->UserSpeed(), [this](const float& speed) { HandleOnUserSpeedChanged(speed); }, true));
    Disposables().Add(ReactiveTypesExtension::SubscribeOnValueChanged<int>(
        viewModel->UserPlace(), [this](const int& place) { HandleOnUserPlaceChanged(place); }, true));
    Disposables().Add(ReactiveTypesExtension::SubscribeOnValueChanged<float>(
        viewModel->LevelProgress(), [this](const float& progress) { HandleOnLevelProgressChanged(progress); },
        true));
    Disposables().Add(ReactiveTypesExtension::SubscribeOnAddItem(
        viewModel->AirplaneWidgetViewModels(),
        [this](const AirplaneModelArgs& args) { HandleOnAirplaneWidgetModelAdded(args.Key, args.Value); }));
    Disposables().Add(ReactiveTypesExtension::SubscribeOnRemoveItem(
        viewModel->AirplaneWidgetViewModels(),
        [this](const AirplaneModelArgs& args) { HandleOnAirplaneWidgetModelRemoved(args.Key); }));
    // These two buttons use listener members that DeInitializeInternal has to remove, unlike the
    // menu button, whose subscription goes with the disposables.
    if (auto* restart = layout->RestartButton.Get()) {
        restart->onClick().AddListener(_restartListener);
    }
    if (auto* finish = layout->FinishButton.Get()) {
        finish->onClick().AddListener(_finishListener);
    }
    if (auto* levelName = layout->LevelNameLabel.Get()) {
        levelName->SetText(viewModel->LevelName());
    }
    // Runs once the add and remove subscriptions exist, so a later change reaches the handlers and
    // none falls between the two.
    ReconcileAirplaneWidgets();
}

void GameScreen::ReconcileAirplaneWidgets() {
    auto& models = ViewModel()->AirplaneWidgetViewModels();
    // Ids are collected first, because the removal handler erases from the map and would
    // invalidate the iterator of a loop over it.
    std::vector<PlayerUniqueId> gone;
    for (const auto& [id, widget] : _airplaneWidgets) {
        if (!models.Contains({id, nullptr})) {
            gone.push_back(id);
        }
    }
    for (const auto& id : gone) {
        HandleOnAirplaneWidgetModelRemoved(id);
    }
    // The add handler returns early for an id that has a widget, so passing every model opens only
    // those without one.
    for (const auto& [id, model] : models) {
        HandleOnAirplaneWidgetModelAdded(id, model);
    }
}

void GameScreen::DeInitializeInternal() {
    auto* layout = Layout();
    if (auto* restart = layout->RestartButton.Get()) {
        restart->onClick().RemoveListener(_restartListener);
    }
    if (auto* finish = layout->FinishButton.Get()) {
        finish->onClick().RemoveListener(_finishListener);
    }
}

void GameScreen::HandleOnRestartClicked() {
    // The model decides whether the press counts: one less than 0.5 s after the previous press, on
    // whichever of the three buttons, is dropped there.
    ViewModel()->Restart();
}
void GameScreen::HandleOnFinishClicked() {
    ViewModel()->Finish();
}

void GameScreen::HandleOnUserSpeedChanged(const float& speed) {
    auto* layout = Layout();
    if (auto* label = layout->SpeedLabel.Get()) {
        // Rounds up: 12.1 is shown as "13", and a speed just above zero already reads "1".
        label->SetText(fmt::format("{0}", static_cast<long long>(std::ceil(speed))));
    }
    auto* renderer = layout->AccelerationFillRenderer.Get();
    Engine::Material* material = renderer != nullptr ? renderer->GetMaterial() : nullptr;
    const float maxSpeed = ViewModel()->MaxUserSpeed();
    // The check keeps a zero maximum out of the division and leaves the gauge as it was. A speed
    // of 30 against a maximum of 120 sets the fill to 0.25.
    if (material != nullptr && maxSpeed > 0.0f) {
        material->SetFloat(SpeedFillAmountShaderProperty(), speed / maxSpeed);
    }
}

void GameScreen::HandleOnUserPlaceChanged(const int& place) {
    if (auto* label = Layout()->PlaceLabel.Get()) {
        label->SetText(fmt::format("#{0}", place));
    }
}

void GameScreen::HandleOnLevelProgressChanged(const float& progress) {
    auto* layout = Layout();
    if (auto* fill = layout->LevelProgressFillImage.Get()) {
        if (auto* rect = fill->sceneObject().GetComponent<Engine::RectTransform>()) {
            // Progress 0.4 puts the maximum anchor at 40% of the parent's width and at its full
            // height.
            rect->SetAnchorMax({progress, 1.0f});
        }
    }
    if (auto* label = layout->LevelProgressLabel.Get()) {
        // Rounds up as well, so 0.421 is shown as "43%" and "100%" appears once progress passes
        // 0.99.
        label->SetText(fmt::format("{0}%", static_cast<long long>(std::ceil(progress * 100.0f))));
    }
}

void GameScreen::HandleOnAirplaneWidgetModelAdded(PlayerUniqueId id,
                                                  const std::shared_ptr<AirplaneWidgetViewModel>& model) {
    // The add event and the reconcile pass can both report the same bot; the first widget stays.
    if (_airplaneWidgets.contains(id)) {
        return;
    }
    _airplaneWidgets[id] =
        OpenEmbeddedWidget<AirplaneWidget>(model, AirplaneWidgetTemplateViewLayout, &Layout()->transform());
}

void GameScreen::HandleOnAirplaneWidgetModelRemoved(PlayerUniqueId id) {
    auto it = _airplaneWidgets.find(id);
    if (it == _airplaneWidgets.end()) {
        return;
    }
    // Takes ownership before the erase, so the widget outlives its map entry. With the entry gone
    // before the close, a bot returning under the same id gets a new widget even if this one is
    // still loading.
    auto widget = std::move(it->second);
    _airplaneWidgets.erase(it);
    CloseAirplaneWidget(widget);
}

// A widget can only close once it is open: one still loading is closed when it has opened
// (it closes with the screen if the screen goes first).
bool GameScreen::IsLoading(const AirplaneWidget* widget) {
    // Null counts as not loading, which ends the wait in CloseAirplaneWidgetWhenOpened when the
    // widget has been destroyed.
    if (widget == nullptr) {
        return false;
    }
    const auto state = widget->State();
    // Loading is defined by exclusion: a state other than these four counts as loading.
    return state != UIWidgetState::Shown && state != UIWidgetState::Hidden &&
           state != UIWidgetState::Closing && state != UIWidgetState::Closed;
}

void GameScreen::CloseAirplaneWidget(const std::shared_ptr<AirplaneWidget>& widget) {
    if (widget == nullptr) {
        return;
    }
    // A widget already closing or closed matches neither branch below and is left alone.
    const auto state = widget->State();
    if (state == UIWidgetState::Shown || state == UIWidgetState::Hidden) {
        Close(*widget, false);
    } else if (IsLoading(widget.get())) {
        // Both arguments become weak pointers, so the pending task keeps neither the screen nor
        // the widget alive. Nothing awaits it, hence Forget.
        CloseAirplaneWidgetWhenOpened(shared_from_this(), widget).Forget();
    }
}

Engine::Task<> GameScreen::CloseAirplaneWidgetWhenOpened(std::weak_ptr<UISystem::IUIWidget> screen,
                                                         std::weak_ptr<AirplaneWidget> widget) {
    // The wait reads the frame's own handle through a plain pointer: the predicate holds no
    // reference count of its own.
    const std::weak_ptr<AirplaneWidget>* watched = &widget;
    // The watched parameter lives in the coroutine frame, so its address stays valid while the
    // task is suspended.
    co_await Engine::Tasks::WaitUntil([watched] { return !IsLoading(watched->lock().get()); });
    // Screen and widget may both have gone during the wait, so they are locked afresh. The wait
    // also ends for a widget that is closing or closed, and the state check below keeps Close from
    // being called on it.
    auto self = std::dynamic_pointer_cast<GameScreen>(screen.lock());
    auto live = widget.lock();
    if (self != nullptr && live != nullptr &&
        (live->State() == UIWidgetState::Shown || live->State() == UIWidgetState::Hidden)) {
        self->Close(*live, false);
    }
}

}  // namespace KalvoraGames::Zelvane
