/*
 * Assembles the hangar dialogue in two passes over the view model: it asks for the child models to
 * be made, then wraps each in an embedded widget placed in the layout. The close button is wired
 * on initialising and unwired on de-initialising through one stored listener, so the removal
 * matches what was added.
 */
#include "game/Scripts/UI/HangarScreen/HangarScreen.h"

#include "game/Scripts/UI/HangarScreen/HangarAirplaneSelectButton.h"
#include "game/Scripts/UI/HangarScreen/HangarViewport/HangarViewport.h"

namespace KalvoraGames::Zelvane {

void HangarScreen::OnAssembleChildWidgets() {
    auto& layout = *Layout();
    auto* viewModel = ViewModel();
    // The loop below reads the list this call fills; without it the dialogue would open with no
    // buttons.
    viewModel->InitAirplaneButtons(layout.AirplaneSelectButtonsViewport.Get());
    for (const auto& buttonModel : viewModel->AirplaneSelectButtonModels()) {
        CreateEmbeddedWidget<HangarAirplaneSelectButton>(buttonModel,
                                                         LayoutKey(AirplaneSelectButtonViewLayoutKey),
                                                         layout.AirplaneSelectButtonsContainer.Get());
    }
    // Makes the model that the next line passes on; in the other order the viewport widget would
    // be given a null one.
    viewModel->InitPreviewViewport();
    CreateEmbeddedWidget<HangarViewport>(viewModel->ViewportModel(), layout.ViewportViewLayout.Get());
}

void HangarScreen::InitializeInternal() {
    if (auto* close = Layout()->CloseButton.Get()) {
        close->onClick().AddListener(_closeListener);
    }
}

void HangarScreen::DeInitializeInternal() {
    if (auto* close = Layout()->CloseButton.Get()) {
        close->onClick().RemoveListener(_closeListener);
    }
}

// Closing a dialogue that is already closing or closed ends quietly.
void HangarScreen::Close() {
    // Holds a share so the dialogue outlives this call even if closing drops its other owners.
    auto keepAlive = shared_from_this();
    Dialogue::Close(*this, true);
}

}  // namespace KalvoraGames::Zelvane
