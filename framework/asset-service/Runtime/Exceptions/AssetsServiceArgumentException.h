#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/asset-service/Runtime/Exceptions/AssetServiceException.h"

namespace KalvoraGames::AssetService {

// Bad arguments of a group preload or group query.
class AssetsServiceArgumentException : public AssetServiceException {
public:
    explicit AssetsServiceArgumentException(const std::string& message, std::exception_ptr inner = nullptr)
        : AssetServiceException(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::AssetService
