#pragma once

#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "ui-service/Runtime/Core/UIViewLayout.h"

namespace KalvoraGames::Zelvane {

// The finish dialogue: the player's place and the close and next buttons.
class FinishScreenViewLayout final : public UISystem::UIViewLayout {
public:
    Engine::Ref<Engine::Text> PlaceLabel;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::Button> NextButton;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
