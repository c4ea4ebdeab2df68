/*
 * Raised by UIService::CreateInternal when there is no layout key and the layout is null or
 * already destroyed.
 */
#pragma once

#include "ui-service/Runtime/Exceptions/UIServiceException.h"

namespace KalvoraGames::UISystem {

class InvalidLayoutArguments final : public UIServiceException {
public:
    static constexpr const char* _message = "Facade key and facade can't bouth be null.";

    InvalidLayoutArguments() : UIServiceException(_message) {}
};

}  // namespace KalvoraGames::UISystem
