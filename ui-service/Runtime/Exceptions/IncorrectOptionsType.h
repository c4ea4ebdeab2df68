/*
 * Reports options whose type is not the expected one. The constructor takes the provided type
 * first and the expected type second; swapped arguments still compile but reverse the message.
 */
#pragma once

#include <fmt/format.h>

#include <typeinfo>

#include "engine/Core/TypeName.h"
#include "ui-service/Runtime/Exceptions/UIServiceException.h"

namespace KalvoraGames::UISystem {

class IncorrectOptionsType final : public UIServiceException {
public:
    static constexpr const char* _message = "Incorrect options type. Provided: {0}, expected: {1}.";

    IncorrectOptionsType(const std::type_info& provided, const std::type_info& expected)
        : UIServiceException(fmt::format(fmt::runtime(_message), ::Engine::DottedTypeName(provided), ::Engine::DottedTypeName(expected))) {}
};

}  // namespace KalvoraGames::UISystem
