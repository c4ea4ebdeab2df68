/*
 * Wraps a failure raised while a widget tree is mounted, initialized or opened;
 * UIService::OpenInternalAsync keeps the cause as the inner exception.
 */
#pragma once

#include <exception>

#include "ui-service/Runtime/Exceptions/UIServiceException.h"

namespace KalvoraGames::UISystem {

class UIWidgetOpeningException final : public UIServiceException {
public:
    static constexpr const char* _message = "Can't open IUIWidget.";

    explicit UIWidgetOpeningException(std::exception_ptr inner) : UIServiceException(_message, std::move(inner)) {}
};

}  // namespace KalvoraGames::UISystem
