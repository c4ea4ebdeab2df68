/*
 * Raised by UIService::MakeViewModel when a layout returns no required implementations, so there
 * is no view model type to ask the factory for. The message names the layout's runtime type.
 */
#pragma once

#include <fmt/format.h>

#include <typeinfo>

#include "engine/Core/TypeName.h"
#include "ui-service/Runtime/Exceptions/UIServiceException.h"

namespace KalvoraGames::UISystem {

class InvalidViewLayoutParams final : public UIServiceException {
public:
    static constexpr const char* _message = "Required implementaions attribute not found on ViewLayour of type: {0}.";

    explicit InvalidViewLayoutParams(const std::type_info& viewLayoutType)
        : UIServiceException(fmt::format(fmt::runtime(_message), ::Engine::DottedTypeName(viewLayoutType))) {}
};

}  // namespace KalvoraGames::UISystem
