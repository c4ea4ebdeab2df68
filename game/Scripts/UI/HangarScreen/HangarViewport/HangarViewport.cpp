/*
 * Runs the hangar's large preview through one refresh path: initialising, a new selection and a
 * new current plane all lead to RefreshPreview, which reads the selection and starts a coroutine.
 * The coroutine waits its turn on a loading flag, loads the picture if the plane differs from the
 * last one loaded, then sets the name, price and offer. De-initialising cancels the token that
 * waiting and loading share and undoes the wiring.
 */
#include "game/Scripts/UI/HangarScreen/HangarViewport/HangarViewport.h"

#include <exception>
#include <utility>

#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/Waits.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/UI/HangarScreen/IHangarScreenViewModel.h"

namespace KalvoraGames::Zelvane {

void HangarViewport::InitializeInternal() {
    auto& layout = *Layout();
    auto* viewModel = ViewModel();
    // A fresh source for each initialising, since the token of one cancelled earlier would stop
    // new refreshes at once.
    _lifetime = Engine::CancellationTokenSource();
    _preview.Bind(layout.AirplanePreviewImage.Get(), layout.LoadingPanel.Get());
    HideOffer();
    if (auto* buy = layout.BuyButton.Get()) {
        buy->onClick().AddListener(_buyListener);
    }
    // Both events are needed: a new selection calls for another picture, while a purchase leaves
    // the selection alone and changes just the current plane, after which the offer must go.
    if (auto hangar = viewModel->HangarScreenViewModel()) {
        _currentChanged =
            hangar->OnCurrentAirplaneChanged().Add([this](const AirplaneConfigId&) { RefreshPreview(); });
        _selectedChanged =
            hangar->OnSelectedAirplaneChanged().Add([this](const AirplaneConfigId&) { RefreshPreview(); });
    }
    // The starting selection was set before the handlers above existed, so it is shown by hand.
    RefreshPreview();
    _update = viewModel->UpdateSender().OnUpdate().Add(
        [this](float deltaTime) { _preview.Turn(deltaTime, TurnSpeed); });
}

void HangarViewport::DeInitializeInternal() {
    // Cancelled before the preview is released, so a refresh still under way meets a cancelled
    // token rather than carrying on.
    _lifetime.Cancel();
    HideOffer();
    if (auto* buy = Layout()->BuyButton.Get()) {
        buy->onClick().RemoveListener(_buyListener);
    }
    // The handlers capture a bare this, so the subscriptions must end here and not outlast the
    // widget.
    _currentChanged.Dispose();
    _selectedChanged.Dispose();
    _update.Dispose();
    _preview.Release();
    _isLoading = false;
}

// The preview image, the lock panel and the buy button off.
void HangarViewport::HideOffer() {
    if (auto* image = Layout()->AirplanePreviewImage.Get()) {
        image->sceneObject().SetActive(false);
    }
    SetOfferShown(false);
}

void HangarViewport::SetOfferShown(bool shown) {
    auto& layout = *Layout();
    if (auto* lock = layout.LockPanel.Get()) {
        lock->SetActive(shown);
    }
    if (auto* buy = layout.BuyButton.Get()) {
        buy->sceneObject().SetActive(shown);
    }
}

void HangarViewport::RefreshPreview() {
    if (auto hangar = ViewModel()->HangarScreenViewModel()) {
        // The id is handed over by value, so a refresh that has to wait still shows the plane it
        // was asked for, even if the selection moves on meanwhile. Nobody awaits the task.
        RefreshPreviewInternal(hangar->SelectedAirplaneConfigId()).Forget();
    }
}

// Waits for the refresh before it (checked once per frame), so refreshes keep their order.
Engine::Task<> HangarViewport::RefreshPreviewInternal(AirplaneConfigId id) {
    auto keepAlive = shared_from_this();
    // Taken before the first wait, so the refresh stays bound to the lifetime it began in even
    // when a later initialising replaces the source.
    const auto token = _lifetime.Token();
    while (_isLoading) {
        auto frame = Engine::Tasks::NextFrame(Engine::Tasks::PlayerLoopTiming::Update, token);
        co_await std::move(frame);
    }
    _isLoading = true;
    try {
        auto load = LoadAndShow(std::move(id), token);
        co_await std::move(load);
    } catch (const Engine::OperationCanceledException&) {
        // Both handlers clear the flag, as one left set would keep later refreshes waiting in the
        // loop above. A cancellation is passed on instead of logged, because closing the hangar is
        // not a failed load.
        _isLoading = false;
        throw;
    } catch (...) {
        _isLoading = false;
        ::KalvoraGames::Base::Log::Exception("The hangar's preview did not load", std::current_exception());
        co_return;
    }
    _isLoading = false;
}

Engine::Task<> HangarViewport::LoadAndShow(AirplaneConfigId id, Engine::CancellationToken token) {
    // Clicking an owned plane that is neither selected nor current raises two events: the first
    // refresh loads it, the second waits, finds the same id here and goes straight to ShowPlane.
    if (id != _selectedAirplaneConfigId) {
        // Takes away the previous plane's lock and buy button during the load; ShowPlane brings
        // them back if the new plane is not owned.
        SetOfferShown(false);
        auto* viewModel = ViewModel();
        auto load = _preview.Load([viewModel, id] { return viewModel->GetAirplanePreviewAsync(id); }, token);
        co_await std::move(load);
        // Stops a refresh cancelled during the load even if the load itself ended normally, before
        // the id is recorded and the layout written.
        token.ThrowIfCancellationRequested();
        // Recorded after a successful load, so a plane whose load failed is tried again when it is
        // next asked for.
        _selectedAirplaneConfigId = id;
    }
    ShowPlane(id);
}

// The name, and the lock panel, buy button and price for a plane not owned.
void HangarViewport::ShowPlane(const AirplaneConfigId& id) {
    auto& layout = *Layout();
    if (auto* name = layout.AirplaneName.Get()) {
        name->SetText(id.ToString());
    }
    SetOfferShown(!ViewModel()->ContainsAirplaneId(id));
    if (auto* price = layout.AirplanePriceLabel.Get()) {
        price->SetText(PriceText);
    }
}

void HangarViewport::HandleOnBuyClicked() {
    // Keeps the widget alive through the purchase, whose current-plane event comes back to the
    // refresh handler above.
    auto keepAlive = shared_from_this();
    ViewModel()->BuySelectedAirplane();
}

}  // namespace KalvoraGames::Zelvane
