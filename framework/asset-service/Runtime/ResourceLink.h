#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Core/Object.h"

namespace KalvoraGames::AssetService {

// One asset held by the local storage, found by the asset's own name.
class ResourceLink {
public:
    ResourceLink() = default;
    explicit ResourceLink(std::shared_ptr<Engine::Object> asset) : Asset(std::move(asset)) {}

    std::shared_ptr<Engine::Object> Asset;

    // The asset's name, or "" when there is no asset.
    std::string AssetName() const { return Asset ? Asset->name() : std::string(); }

    // Authoring hook; nothing to do at run time.
    void OnAssetChanged() {}
};

}  // namespace KalvoraGames::AssetService
