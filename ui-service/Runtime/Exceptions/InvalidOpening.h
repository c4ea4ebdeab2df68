/*
 * Raised by UIService::OpenInternalAsync when the widget's parent is itself still in the Showing
 * state.
 */
#pragma once

#include "ui-service/Runtime/Exceptions/UIServiceException.h"

namespace KalvoraGames::UISystem {

class InvalidOpening final : public UIServiceException {
public:
    static constexpr const char* _message = "Can't open child widget from opening widget.";

    InvalidOpening() : UIServiceException(_message) {}
};

}  // namespace KalvoraGames::UISystem
