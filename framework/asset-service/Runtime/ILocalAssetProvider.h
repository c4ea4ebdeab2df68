#pragma once

#include <memory>
#include <string>

#include "engine/Assets/RequestedAssetType.h"
#include "engine/Core/Object.h"

namespace KalvoraGames::AssetService {

// Assets the application holds directly, by name; the asset service asks it before the
// keyed store.
class ILocalAssetProvider {
public:
    virtual ~ILocalAssetProvider() = default;

    // True with the asset when the name is held; false (asset null) when not. Throws
    // AssetServiceUnexpectedAssetTypeException when the name holds an object of another type.
    virtual bool TryGetAsset(const std::string& assetName, const Engine::RequestedAssetType& type,
                             std::shared_ptr<Engine::Object>& asset) = 0;
    // Whether assets of the type may be served locally at all.
    virtual bool IsAvailableType(const Engine::RequestedAssetType& type) = 0;
    virtual bool ContainsKey(const std::string& assetName) = 0;

    template <class TAsset>
    bool TryGetAsset(const std::string& assetName, std::shared_ptr<TAsset>& asset) {
        std::shared_ptr<Engine::Object> found;
        bool ok = TryGetAsset(assetName, Engine::RequestedAssetType::Of<TAsset>(), found);
        asset = std::dynamic_pointer_cast<TAsset>(found);
        return ok;
    }
};

}  // namespace KalvoraGames::AssetService
