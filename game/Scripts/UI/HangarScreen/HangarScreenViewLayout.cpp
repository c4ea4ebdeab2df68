/*
 * Ties the hangar layout's references to named entries for the field visitor, registers the layout
 * as a component, and names the dialogue and view model that go with it.
 */
#include "game/Scripts/UI/HangarScreen/HangarScreenViewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/UI/HangarScreen/HangarScreen.h"
#include "game/Scripts/UI/HangarScreen/HangarScreenViewModel.h"
#include "ui-service/Runtime/Core/RequiredImplementations.h"

namespace KalvoraGames::Zelvane {

void HangarScreenViewLayout::Visit(Engine::FieldVisitor& v) {
    // The base layout's own fields are visited here; without this call they would be left out.
    UISystem::UIViewLayout::Visit(v);
    // The string is the name the visitor gets, separate from the member's name, so renaming a
    // member does not change its entry.
    v("ViewportViewLayout", ViewportViewLayout);
    v("AirplaneSelectButtonsContainer", AirplaneSelectButtonsContainer);
    v("AirplaneSelectButtonsViewport", AirplaneSelectButtonsViewport);
    v("CloseButton", CloseButton);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::HangarScreenViewLayout)
ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(KalvoraGames::Zelvane::HangarScreenViewLayout,
                                    KalvoraGames::Zelvane::HangarScreen,
                                    KalvoraGames::Zelvane::HangarScreenViewModel);
