#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/asset-service/Runtime/Exceptions/AssetServiceException.h"

namespace KalvoraGames::AssetService {

// An AssetData without an id (or a blank id) reached an operation that needs one.
class AssetServiceAssetDataInvalidException : public AssetServiceException {
public:
    explicit AssetServiceAssetDataInvalidException(const std::string& message,
                                                   std::exception_ptr inner = nullptr)
        : AssetServiceException(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::AssetService
