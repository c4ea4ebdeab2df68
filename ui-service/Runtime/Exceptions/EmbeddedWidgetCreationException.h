/*
 * Raised by UIService::TestKind when a widget that implements IEmbeddedWidget is requested through
 * OpenCore or OpenAsyncCore, before the widget is registered.
 */
#pragma once

#include "ui-service/Runtime/Exceptions/UIServiceException.h"

namespace KalvoraGames::UISystem {

class EmbeddedWidgetCreationException final : public UIServiceException {
public:
    static constexpr const char* _message = "Can't create embedded widget from common method. Use OpenEmbeddedWidget instead.";

    EmbeddedWidgetCreationException() : UIServiceException(_message) {}
};

}  // namespace KalvoraGames::UISystem
