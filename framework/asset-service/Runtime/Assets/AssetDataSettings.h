#pragma once

namespace KalvoraGames::AssetService {

// How a load treats the asset's lifetime. A preserving load adds one keep-alive count:
// the asset survives ordinary clears until as many preserving clears have come.
struct AssetDataSettings {
    bool PreserveCache = false;

    AssetDataSettings() = default;
    explicit AssetDataSettings(bool preserveCache) : PreserveCache(preserveCache) {}
};

}  // namespace KalvoraGames::AssetService
