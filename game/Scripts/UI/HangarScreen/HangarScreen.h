#pragma once

#include "engine/Events/Delegate.h"
#include "game/Scripts/UI/HangarScreen/HangarScreenViewLayout.h"
#include "game/Scripts/UI/HangarScreen/IHangarScreenViewModel.h"
#include "ui-service/Runtime/BaseWidgets/Dialogue/UIDialogue.h"

namespace KalvoraGames::Zelvane {

// The hangar dialogue, opened by the lobby by key without a model (the UI service makes
// HangarScreenViewModel in the scene container and disposes it at close): one select button
// per plane in the scrolling list and the viewport of the selected plane. The buttons and
// the viewport close with it, disposing their previews.
class HangarScreen final : public UISystem::UIDialogue<HangarScreenViewLayout, IHangarScreenViewModel> {
    using Dialogue = UISystem::UIDialogue<HangarScreenViewLayout, IHangarScreenViewModel>;

public:
    static constexpr const char* ViewLayoutKey = "HangarScreenViewLayout";
    static constexpr const char* AirplaneSelectButtonViewLayoutKey = "HangarAirplaneSelectButtonViewLayout";

    // Closes this dialogue, animated.
    void Close();

protected:
    void OnAssembleChildWidgets() override;
    void InitializeInternal() override;
    void DeInitializeInternal() override;

private:
    Engine::Action<> _closeListener = Engine::Action<>::From<&HangarScreen::Close>(*this);
};

}  // namespace KalvoraGames::Zelvane
