#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/Core/Exception.h"

namespace KalvoraGames::AssetService {

// Base of the asset service's errors; only its subclasses are raised.
class AssetServiceException : public Engine::Exception {
protected:
    explicit AssetServiceException(const std::string& message, std::exception_ptr inner = nullptr)
        : Engine::Exception(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::AssetService
