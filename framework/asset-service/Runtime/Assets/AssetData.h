#pragma once

#include <string>

#include "framework/asset-service/Runtime/Assets/AssetDataSettings.h"

namespace KalvoraGames::AssetService {

// A request for one asset: its key and settings. Building one from a blank id (empty or
// white space only) throws Engine::ArgumentException naming "id". A default-constructed
// value has no id; the service rejects it.
struct AssetData {
    std::string Id;
    AssetDataSettings Settings;

    AssetData() = default;
    explicit AssetData(std::string id);
    AssetData(std::string id, AssetDataSettings settings);
};

}  // namespace KalvoraGames::AssetService
