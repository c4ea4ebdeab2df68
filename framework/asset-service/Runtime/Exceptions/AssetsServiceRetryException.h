#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/Core/Exception.h"

namespace KalvoraGames::AssetService {

// A group download that did not succeed within its attempts or before its deadline.
// Deliberately not an AssetServiceException.
class AssetsServiceRetryException : public Engine::Exception {
public:
    explicit AssetsServiceRetryException(const std::string& message, std::exception_ptr inner = nullptr)
        : Engine::Exception(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::AssetService
