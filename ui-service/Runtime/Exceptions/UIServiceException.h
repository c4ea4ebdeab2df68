#pragma once

#include <exception>
#include <string>

#include "engine/Core/Exception.h"

namespace KalvoraGames::UISystem {

// Base of the UI service's failures; only its concrete kinds are raised.
class UIServiceException : public ::Engine::Exception {
protected:
    explicit UIServiceException(const std::string& message) : ::Engine::Exception(message) {}
    UIServiceException(const std::string& message, std::exception_ptr inner)
        : ::Engine::Exception(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::UISystem
