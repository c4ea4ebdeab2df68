/*
 * Drives one plane button from three sources: hangar events restyle the frame, visibility changes
 * load or toggle the thumbnail, and the update event turns its camera. Initialising subscribes to
 * them and applies the present state by hand; de-initialising cancels the load and then undoes the
 * subscriptions. The loading flag and the held preview together decide whether a visibility change
 * starts a load, toggles rendering or does nothing.
 */
#include "game/Scripts/UI/HangarScreen/HangarAirplaneSelectButton.h"

#include "game/Scripts/UI/HangarScreen/IHangarScreenViewModel.h"

namespace KalvoraGames::Zelvane {

using PanelState = ::Utilities::Engine::SelectablePanel::State;

void HangarAirplaneSelectButton::InitializeInternal() {
    auto& layout = *Layout();
    auto* viewModel = ViewModel();
    // De-initialising cancels the previous source, so each initialisation needs a fresh one, or
    // its loads would start out cancelled.
    _lifetime = Engine::CancellationTokenSource();
    _preview.Bind(layout.AirplanePreviewImage.Get(), layout.LoadingPanel.Get());
    if (auto* select = layout.SelectButton.Get()) {
        select->onClick().AddListener(_selectListener);
    }
    if (auto hangar = viewModel->HangarScreenViewModel()) {
        _currentChanged =
            hangar->OnCurrentAirplaneChanged().Add([this](const AirplaneConfigId&) { RefreshState(); });
        _selectedChanged =
            hangar->OnSelectedAirplaneChanged().Add([this](const AirplaneConfigId&) { RefreshState(); });
    }
    // The subscriptions report only later changes, so the frame is set once here for the current
    // and selected planes of this moment.
    RefreshState();
    _uiCullingHandler =
        std::make_unique<Utilities::UICullingHandler>(layout.Body.Get(), viewModel->Viewport());
    _visibleChanged = _uiCullingHandler->OnVisibleChanged().Add([this](bool) { RefreshPreviewEnabled(); });
    RefreshPreviewEnabled();
    _update = viewModel->UpdateSender().OnUpdate().Add(
        [this](float deltaTime) { _preview.Turn(deltaTime, TurnSpeed); });
}

void HangarAirplaneSelectButton::DeInitializeInternal() {
    // Cancelled before the preview is released, so a load still awaiting its request finds the
    // token cancelled on resuming and does not store a new preview in the button.
    _lifetime.Cancel();
    if (auto* select = Layout()->SelectButton.Get()) {
        select->onClick().RemoveListener(_selectListener);
    }
    _currentChanged.Dispose();
    _selectedChanged.Dispose();
    _visibleChanged.Dispose();
    _update.Dispose();
    if (_uiCullingHandler != nullptr) {
        _uiCullingHandler->Dispose();
        _uiCullingHandler.reset();
    }
    _preview.Release();
    _isLoadingPreview = false;
}

void HangarAirplaneSelectButton::RefreshState() {
    auto* frame = Layout()->Frame.Get();
    const auto hangar = ViewModel()->HangarScreenViewModel();
    if (frame == nullptr || hangar == nullptr) {
        return;
    }
    const auto& id = ViewModel()->AirplaneConfigId();
    // Later calls override earlier ones: an owned plane that is both current and selected goes
    // through Unlocked and Current and ends as Selected.
    frame->SetState(ViewModel()->ContainsAirplaneId(id) ? PanelState::Unlocked : PanelState::Locked);
    if (hangar->CurrentAirplaneConfigId() == id) {
        frame->SetState(PanelState::Current);
    }
    if (hangar->SelectedAirplaneConfigId() == id) {
        frame->SetState(PanelState::Selected);
    }
}

void HangarAirplaneSelectButton::RefreshPreviewEnabled() {
    const bool visible = _uiCullingHandler != nullptr && _uiCullingHandler->IsVisible();
    if (auto* preview = _preview.Preview()) {
        preview->SetActive(visible);
        return;
    }
    // A failed load clears the flag and leaves no preview, so the next change to visible tries
    // again.
    if (visible && !_isLoadingPreview) {
        LoadPreviewAsync().Forget();
    }
}

// The visibility may have changed while the thumbnail loaded: its end applies the current one.
Engine::Task<> HangarAirplaneSelectButton::LoadPreviewAsync() {
    // The caller forgets the task, so the coroutine itself holds a reference that keeps the button
    // and its members alive across the awaits.
    auto keepAlive = shared_from_this();
    _isLoadingPreview = true;
    auto* viewModel = ViewModel();
    auto id = viewModel->AirplaneConfigId();
    try {
        auto load = _preview.Load([viewModel, id] { return viewModel->GetAirplanePreviewAsync(id); },
                                  _lifetime.Token());
        co_await std::move(load);
    } catch (...) {
        _isLoadingPreview = false;
        throw;
    }
    _isLoadingPreview = false;
    // Null here when the load was cancelled, since Load then stores nothing.
    if (auto* preview = _preview.Preview()) {
        preview->SetActive(_uiCullingHandler != nullptr && _uiCullingHandler->IsVisible());
    }
}

void HangarAirplaneSelectButton::HandleOnSelectClicked() {
    // Keeps the button alive until SelectAirplane returns, even if the selection makes its other
    // owners let go of it.
    auto keepAlive = shared_from_this();
    ViewModel()->SelectAirplane();
}

}  // namespace KalvoraGames::Zelvane
