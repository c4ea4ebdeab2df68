/*
 * Reports a state change or wait that can't be carried out, naming both states. Callers pass None
 * as the current state when there is no widget to ask.
 */
#pragma once

#include <fmt/format.h>

#include "ui-service/Runtime/Core/IUIWidget.h"
#include "ui-service/Runtime/Exceptions/UIServiceException.h"

namespace KalvoraGames::UISystem {

class UITransitionException final : public UIServiceException {
public:
    static constexpr const char* _message = "Incorrect transition from {0} to {1} (forbidden)";

    UITransitionException(IUIWidget::UIWidgetState currentState, IUIWidget::UIWidgetState newState)
        : UIServiceException(fmt::format(fmt::runtime(_message), ToString(currentState), ToString(newState))) {}
};

}  // namespace KalvoraGames::UISystem
