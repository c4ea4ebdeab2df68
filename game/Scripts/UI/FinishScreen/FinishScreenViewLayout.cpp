/*
 * Names the finish layout's references for the field visitor and registers the layout as a
 * component, tied to its dialogue and view model.
 */
#include "game/Scripts/UI/FinishScreen/FinishScreenViewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/UI/FinishScreen/FinishScreen.h"
#include "game/Scripts/UI/FinishScreen/FinishScreenViewModel.h"
#include "ui-service/Runtime/Core/RequiredImplementations.h"

namespace KalvoraGames::Zelvane {

void FinishScreenViewLayout::Visit(Engine::FieldVisitor& v) {
    UISystem::UIViewLayout::Visit(v);
    // The string is the key a reference is visited under; changing it breaks the match with data
    // stored under the old key.
    v("PlaceLabel", PlaceLabel);
    v("CloseButton", CloseButton);
    v("NextButton", NextButton);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::FinishScreenViewLayout)
ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(KalvoraGames::Zelvane::FinishScreenViewLayout,
                                    KalvoraGames::Zelvane::FinishScreen,
                                    KalvoraGames::Zelvane::FinishScreenViewModel);
