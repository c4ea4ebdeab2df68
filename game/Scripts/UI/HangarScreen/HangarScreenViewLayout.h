#pragma once

#include "engine/Core/Ref.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "game/Scripts/UI/HangarScreen/HangarViewport/HangarViewportViewLayout.h"
#include "ui-service/Runtime/Core/UIViewLayout.h"

namespace KalvoraGames::Zelvane {

// The hangar dialogue: the viewport's layout (made into a widget by the dialogue itself, so
// it is not one of the layout's child facades), the scrolling list of plane buttons and the
// close button.
class HangarScreenViewLayout final : public UISystem::UIViewLayout {
public:
    Engine::Ref<HangarViewportViewLayout> ViewportViewLayout;
    // Receives the plane buttons.
    Engine::Ref<Engine::Transform> AirplaneSelectButtonsContainer;
    // The scrolling viewport of the button list.
    Engine::Ref<Engine::RectTransform> AirplaneSelectButtonsViewport;
    Engine::Ref<Engine::Button> CloseButton;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
