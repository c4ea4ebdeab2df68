/*
 * Exposes the marker layout's two references to the field visitor, after the base layout's own
 * fields, and registers the layout as a component.
 */
#include "game/Scripts/UI/GameScreen/AirplaneWidgetViewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

void AirplaneWidgetViewLayout::Visit(Engine::FieldVisitor& v) {
    UISystem::UIViewLayout::Visit(v);
    v("Root", Root);
    v("PlaceLabel", PlaceLabel);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::AirplaneWidgetViewLayout)
