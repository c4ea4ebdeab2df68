#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/asset-service/Runtime/Exceptions/AssetServiceException.h"

namespace KalvoraGames::AssetService {

// A key (or label) with no local asset and no store location, or whose store load failed.
class AssetServiceAssetNotFoundException : public AssetServiceException {
public:
    explicit AssetServiceAssetNotFoundException(const std::string& message,
                                                std::exception_ptr inner = nullptr)
        : AssetServiceException(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::AssetService
