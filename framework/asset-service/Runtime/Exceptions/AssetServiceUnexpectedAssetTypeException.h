#pragma once

#include <string>

#include "framework/asset-service/Runtime/Exceptions/AssetServiceException.h"

namespace KalvoraGames::AssetService {

// The local provider holds the name with an object of another type than asked for.
class AssetServiceUnexpectedAssetTypeException : public AssetServiceException {
public:
    // Type names are full dotted names ("Engine.TextAsset").
    AssetServiceUnexpectedAssetTypeException(const std::string& expectedType, const std::string& realType,
                                             const std::string& assetName)
        : AssetServiceException("unexpected type of asset, expected:" + expectedType + " real:" + realType +
                                " assetName: " + assetName + " ") {}
};

}  // namespace KalvoraGames::AssetService
