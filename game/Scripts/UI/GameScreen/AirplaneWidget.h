#pragma once

#include "game/Scripts/UI/GameScreen/AirplaneWidgetViewLayout.h"
#include "game/Scripts/UI/GameScreen/IAirplaneWidgetViewModel.h"
#include "ui-service/Runtime/BaseWidgets/EmbeddedWidget/UIEmbeddedWidget.h"

namespace KalvoraGames::Zelvane {

// A bot's place marker, embedded in the game screen: shows the place and follows the plane.
class AirplaneWidget final
    : public UISystem::UIEmbeddedWidget<AirplaneWidgetViewLayout, IAirplaneWidgetViewModel> {
protected:
    void InitializeInternal() override;
};

}  // namespace KalvoraGames::Zelvane
