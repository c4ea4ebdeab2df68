#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/asset-service/Runtime/Exceptions/AssetServiceException.h"

namespace KalvoraGames::AssetService {

// A group label has no location in the keyed store.
class AssetsServiceGroupLoadException : public AssetServiceException {
public:
    explicit AssetsServiceGroupLoadException(const std::string& message, std::exception_ptr inner = nullptr)
        : AssetServiceException(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::AssetService
