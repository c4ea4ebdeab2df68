#pragma once

#include <exception>
#include <string>

#include "engine/Core/Exception.h"

namespace KalvoraGames::Zelvane {

// Raised by race code for misuse and broken authoring data; never caught by the race
// code itself.
class GameException : public Engine::Exception {
public:
    GameException()
        : Engine::Exception("Exception of type 'KalvoraGames.Zelvane.GameException' was thrown.") {}
    explicit GameException(const std::string& message) : Engine::Exception(message) {}
    GameException(const std::string& message, std::exception_ptr inner)
        : Engine::Exception(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::Zelvane
