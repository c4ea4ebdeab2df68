/*
 * Wraps a failure to make a widget object, keeping the cause as the inner exception.
 * UIService::CreateInternal passes the requested type, which may differ from the type actually
 * made.
 */
#pragma once

#include <fmt/format.h>

#include <exception>
#include <typeinfo>

#include "engine/Core/TypeName.h"
#include "ui-service/Runtime/Exceptions/UIServiceException.h"

namespace KalvoraGames::UISystem {

class UIWidgetCreationException final : public UIServiceException {
public:
    static constexpr const char* _message = "Can't create IUIWidget of type: {0}.";

    UIWidgetCreationException(const std::type_info& widgetType, std::exception_ptr inner)
        : UIServiceException(fmt::format(fmt::runtime(_message), ::Engine::DottedTypeName(widgetType)), std::move(inner)) {}
};

}  // namespace KalvoraGames::UISystem
