/*
 * Raised by UIService::TestKind when a widget that does not implement IEmbeddedWidget is requested
 * through an embedded creation or opening method.
 */
#pragma once

#include "ui-service/Runtime/Exceptions/UIServiceException.h"

namespace KalvoraGames::UISystem {

class WidgetCreationException final : public UIServiceException {
public:
    static constexpr const char* _message = "Can't create widget from embedded widget creation method. Use Open instead.";

    WidgetCreationException() : UIServiceException(_message) {}
};

}  // namespace KalvoraGames::UISystem
