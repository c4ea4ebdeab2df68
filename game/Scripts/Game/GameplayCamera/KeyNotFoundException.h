#pragma once

#include <string>

#include "engine/Core/Exception.h"

namespace KalvoraGames::Zelvane {

// A lookup by key found nothing.
class KeyNotFoundException : public Engine::Exception {
public:
    explicit KeyNotFoundException(const std::string& message) : Engine::Exception(message) {}
};

}  // namespace KalvoraGames::Zelvane
