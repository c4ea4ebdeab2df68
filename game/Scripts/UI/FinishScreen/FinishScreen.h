#pragma once

#include "engine/Events/Delegate.h"
#include "game/Scripts/UI/FinishScreen/FinishScreenViewLayout.h"
#include "game/Scripts/UI/FinishScreen/IFinishScreenViewModel.h"
#include "ui-service/Runtime/BaseWidgets/Dialogue/UIDialogue.h"

namespace KalvoraGames::Zelvane {

// The dialogue shown when the player has finished: the place, read once when it opens, and
// two one-shot buttons. The first accepted press of either runs its command and closes the
// dialogue; both ignore every later press, so one finish never starts two level changes.
class FinishScreen final : public UISystem::UIDialogue<FinishScreenViewLayout, IFinishScreenViewModel> {
public:
    static constexpr const char* ViewLayoutKey = "FinishScreen_Prefab_ViewLayout";

protected:
    void InitializeInternal() override;
    void DeInitializeInternal() override;

private:
    void HandleOnCloseClicked();
    void HandleOnNextClicked();
    // True for the first press only.
    bool TakePress();

    bool _pressed = false;
    Engine::Action<> _closeListener = Engine::Action<>::From<&FinishScreen::HandleOnCloseClicked>(*this);
    Engine::Action<> _nextListener = Engine::Action<>::From<&FinishScreen::HandleOnNextClicked>(*this);
};

}  // namespace KalvoraGames::Zelvane
