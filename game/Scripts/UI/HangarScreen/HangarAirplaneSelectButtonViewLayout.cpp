/*
 * Exposes the button layout's references to the field visitor by name and registers the layout
 * together with the widget and view model that go with it.
 */
#include "game/Scripts/UI/HangarScreen/HangarAirplaneSelectButtonViewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/UI/HangarScreen/HangarAirplaneSelectButton.h"
#include "game/Scripts/UI/HangarScreen/HangarAirplaneSelectButtonViewModel.h"
#include "ui-service/Runtime/Core/RequiredImplementations.h"

namespace KalvoraGames::Zelvane {

void HangarAirplaneSelectButtonViewLayout::Visit(Engine::FieldVisitor& v) {
    UISystem::UIViewLayout::Visit(v);
    // Each string is the name under which the visitor sees the field, so renaming one side alone
    // breaks the match with data stored under the old name.
    v("AirplanePreviewImage", AirplanePreviewImage);
    v("Frame", Frame);
    v("LoadingPanel", LoadingPanel);
    v("SelectButton", SelectButton);
    v("Body", Body);
}

}  // namespace KalvoraGames::Zelvane

// Stands outside the namespace, hence the fully qualified type names.
ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::HangarAirplaneSelectButtonViewLayout)
ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(KalvoraGames::Zelvane::HangarAirplaneSelectButtonViewLayout,
                                    KalvoraGames::Zelvane::HangarAirplaneSelectButton,
                                    KalvoraGames::Zelvane::HangarAirplaneSelectButtonViewModel);
