/*
 * Ties the viewport layout's texts, image, panels and buy button to named entries for the field
 * visitor, registers the layout as a component, and names the widget and view model that go with
 * it.
 */
#include "game/Scripts/UI/HangarScreen/HangarViewport/HangarViewportViewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/UI/HangarScreen/HangarViewport/HangarViewport.h"
#include "game/Scripts/UI/HangarScreen/HangarViewport/HangarViewportViewModel.h"
#include "ui-service/Runtime/Core/RequiredImplementations.h"

namespace KalvoraGames::Zelvane {

void HangarViewportViewLayout::Visit(Engine::FieldVisitor& v) {
    // Brings in the base layout's fields, which the entries below do not cover.
    UISystem::UIViewLayout::Visit(v);
    // Each entry pairs a name with one member; a new reference in the header needs its own entry
    // here to be visited.
    v("AirplaneName", AirplaneName);
    v("AirplanePreviewImage", AirplanePreviewImage);
    v("LockPanel", LockPanel);
    v("LoadingPanel", LoadingPanel);
    v("AirplanePriceLabel", AirplanePriceLabel);
    v("BuyButton", BuyButton);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::HangarViewportViewLayout)
ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(KalvoraGames::Zelvane::HangarViewportViewLayout,
                                    KalvoraGames::Zelvane::HangarViewport,
                                    KalvoraGames::Zelvane::HangarViewportViewModel);
