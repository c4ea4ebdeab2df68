#pragma once

#include <exception>
#include <string>

#include "engine/Core/Exception.h"

namespace KalvoraGames::UISystem {

// Base of a widget's own failures; only its concrete kinds are raised.
class UIWidgetException : public ::Engine::Exception {
protected:
    explicit UIWidgetException(const std::string& message) : ::Engine::Exception(message) {}
    UIWidgetException(const std::string& message, std::exception_ptr inner)
        : ::Engine::Exception(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::UISystem
