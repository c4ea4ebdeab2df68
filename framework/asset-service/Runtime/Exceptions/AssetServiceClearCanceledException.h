#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/asset-service/Runtime/Exceptions/AssetServiceException.h"

namespace KalvoraGames::AssetService {

// A clear ended because its token was cancelled; nothing was released.
class AssetServiceClearCanceledException : public AssetServiceException {
public:
    explicit AssetServiceClearCanceledException(const std::string& message,
                                                std::exception_ptr inner = nullptr)
        : AssetServiceException(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::AssetService
