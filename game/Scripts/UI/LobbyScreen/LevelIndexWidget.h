#pragma once

#include "engine/Math/Vector3.h"
#include "game/Scripts/UI/LobbyScreen/ILevelIndexWidgetViewModel.h"
#include "game/Scripts/UI/LobbyScreen/LevelIndexWidgetViewLayout.h"
#include "ui-service/Runtime/BaseWidgets/EmbeddedWidget/UIEmbeddedWidget.h"

namespace KalvoraGames::Zelvane {

// A number of the lobby's level strip. It owns its view model: closing the widget disposes it.
class LevelIndexWidget final
    : public UISystem::UIEmbeddedWidget<LevelIndexWidgetViewLayout, ILevelIndexWidgetViewModel> {
public:
    static constexpr int MaxDigitsCount = 2;

protected:
    void InitializeInternal() override;

private:
    void HandleLevelIndexChanged(const int& levelIndex);
    void HandleRootPositionChanged(const Engine::Vector3& position);
    // The background width for a number of that many digits. A short list gives its last
    // width; an empty one keeps the authored width and is logged once per widget.
    void ApplyBackgroundWidth(int digits);

    bool _emptyWidthsLogged = false;
};

}  // namespace KalvoraGames::Zelvane
