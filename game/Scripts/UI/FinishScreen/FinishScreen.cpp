/*
 * Fills the finish dialogue from its view model and sends both buttons through one shared latch.
 * Initialisation resets the latch and adds the listeners, and deinitialisation removes the same
 * listener members. An accepted click runs its command first and closes the dialogue afterwards.
 */
#include "game/Scripts/UI/FinishScreen/FinishScreen.h"

#include <string>

namespace KalvoraGames::Zelvane {

void FinishScreen::InitializeInternal() {
    _pressed = false;
    auto* layout = Layout();
    if (auto* place = layout->PlaceLabel.Get()) {
        place->SetText(std::to_string(ViewModel()->UserPlace()));
    }
    if (auto* close = layout->CloseButton.Get()) {
        close->onClick().AddListener(_closeListener);
    }
    if (auto* next = layout->NextButton.Get()) {
        next->onClick().AddListener(_nextListener);
    }
}

void FinishScreen::DeInitializeInternal() {
    auto* layout = Layout();
    if (auto* close = layout->CloseButton.Get()) {
        close->onClick().RemoveListener(_closeListener);
    }
    if (auto* next = layout->NextButton.Get()) {
        next->onClick().RemoveListener(_nextListener);
    }
}

bool FinishScreen::TakePress() {
    if (_pressed) {
        return false;
    }
    // Set before the command runs, so a press that arrives during the command is refused too.
    _pressed = true;
    return true;
}

// The game flow's handler may close every screen first; closing a dialogue that is already
// closing or closed ends quietly.
void FinishScreen::HandleOnCloseClicked() {
    if (!TakePress()) {
        return;
    }
    // This local owner keeps the dialogue alive up to the Close call, even if the command makes
    // other owners let go.
    auto keepAlive = shared_from_this();
    ViewModel()->BackToMenu();
    Close(*this, true);
}

void FinishScreen::HandleOnNextClicked() {
    if (!TakePress()) {
        return;
    }
    auto keepAlive = shared_from_this();
    ViewModel()->LaunchNextLevel();
    Close(*this, true);
}

}  // namespace KalvoraGames::Zelvane
