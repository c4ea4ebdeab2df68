/*
 * Hands the fields of a level number's layout to a visitor and registers the layout as a
 * component.
 */
#include "game/Scripts/UI/LobbyScreen/LevelIndexWidgetViewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Zelvane {

// The base class's fields go first. A field added to the class needs a line here, or the visitor
// never receives it.
void LevelIndexWidgetViewLayout::Visit(Engine::FieldVisitor& v) {
    UIViewLayout::Visit(v);
    v("Root", Root);
    v("LevelIndexLabel", LevelIndexLabel);
    v("LevelIcon", LevelIcon);
    v("Checkmark", Checkmark);
    v("BackgroundLevelIndex", BackgroundLevelIndex);
    v("BackgroundLevelIndexLevelImage", BackgroundLevelIndexLevelImage);
    v("BgLevelLabelWidths", BgLevelLabelWidths);
    v("ScaleForCurrentLevel", ScaleForCurrentLevel);
    v("ScaleForOtherLevels", ScaleForOtherLevels);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::LevelIndexWidgetViewLayout)
