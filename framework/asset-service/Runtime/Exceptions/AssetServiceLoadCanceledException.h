#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/asset-service/Runtime/Exceptions/AssetServiceException.h"

namespace KalvoraGames::AssetService {

// A load ended because its token was cancelled.
class AssetServiceLoadCanceledException : public AssetServiceException {
public:
    explicit AssetServiceLoadCanceledException(const std::string& message, std::exception_ptr inner = nullptr)
        : AssetServiceException(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::AssetService
