#pragma once

#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasRenderer.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Scripts/Input/DebugDragComponent.h"
#include "game/Scripts/Input/DragComponent.h"
#include "ui-service/Runtime/Core/UIViewLayout.h"

namespace KalvoraGames::Zelvane {

// The race's heads-up display: the touch area, the three buttons, the labels, the speed
// gauge (a material with "_FillAmount") and the progress bar.
class GameScreenViewLayout final : public UISystem::UIViewLayout {
public:
    Engine::Ref<KalvoraGames::Zelvane::DragComponent> DragComponent;
    Engine::Ref<KalvoraGames::Zelvane::DebugDragComponent> DebugDragComponent;
    Engine::Ref<Engine::Button> BackToMenuButton;
    Engine::Ref<Engine::Button> RestartButton;
    Engine::Ref<Engine::Button> FinishButton;
    Engine::Ref<Engine::Text> PlaceLabel;
    Engine::Ref<Engine::Text> LevelNameLabel;
    Engine::Ref<Engine::Text> SpeedLabel;
    Engine::Ref<Engine::CanvasRenderer> AccelerationFillRenderer;
    // Stretched to the progress through its maximum anchor.
    Engine::Ref<Engine::Image> LevelProgressFillImage;
    Engine::Ref<Engine::Text> LevelProgressLabel;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
