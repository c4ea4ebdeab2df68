/*
 * Names the game screen's references for the field visitor and registers the layout as a
 * component, together with its screen and view model.
 */
#include "game/Scripts/UI/GameScreen/GameScreenViewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/UI/GameScreen/GameScreen.h"
#include "game/Scripts/UI/GameScreen/GameScreenViewModel.h"
#include "ui-service/Runtime/Core/RequiredImplementations.h"

namespace KalvoraGames::Zelvane {

void GameScreenViewLayout::Visit(Engine::FieldVisitor& v) {
    // Base fields are visited first. A reference added to the class needs its own line below, or
    // this visit passes it by.
    UISystem::UIViewLayout::Visit(v);
    v("DragComponent", DragComponent);
    v("DebugDragComponent", DebugDragComponent);
    // From here on, GameScreen checks each reference before use, so one left unset costs only its
    // own part of the display.
    v("BackToMenuButton", BackToMenuButton);
    v("RestartButton", RestartButton);
    v("FinishButton", FinishButton);
    v("PlaceLabel", PlaceLabel);
    v("LevelNameLabel", LevelNameLabel);
    v("SpeedLabel", SpeedLabel);
    v("AccelerationFillRenderer", AccelerationFillRenderer);
    v("LevelProgressFillImage", LevelProgressFillImage);
    v("LevelProgressLabel", LevelProgressLabel);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::GameScreenViewLayout)
ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(KalvoraGames::Zelvane::GameScreenViewLayout,
                                    KalvoraGames::Zelvane::GameScreen,
                                    KalvoraGames::Zelvane::GameScreenViewModel);
