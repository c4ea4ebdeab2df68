#pragma once

#include "engine/Core/Ref.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "ui-service/Runtime/Core/UIViewLayout.h"

namespace KalvoraGames::Zelvane {

// A bot's marker: the rectangle moved onto the plane and its place label.
class AirplaneWidgetViewLayout final : public UISystem::UIViewLayout {
public:
    Engine::Ref<Engine::RectTransform> Root;
    Engine::Ref<Engine::Text> PlaceLabel;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
