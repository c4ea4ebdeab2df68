/*
 * Wraps a failure raised while a widget tree is running its close step. UIService::CloseInternal
 * names the widget being closed and passes the original exception as the inner one.
 */
#pragma once

#include <fmt/format.h>

#include <exception>
#include <typeinfo>

#include "engine/Core/TypeName.h"
#include "ui-service/Runtime/Exceptions/UIServiceException.h"

namespace KalvoraGames::UISystem {

class UIWidgetClosingException final : public UIServiceException {
public:
    static constexpr const char* _message = "Can't close IUIWidget of type: {0}.";

    UIWidgetClosingException(const std::type_info& widget, std::exception_ptr inner)
        : UIServiceException(fmt::format(fmt::runtime(_message), ::Engine::DottedTypeName(widget)), std::move(inner)) {}
};

}  // namespace KalvoraGames::UISystem
