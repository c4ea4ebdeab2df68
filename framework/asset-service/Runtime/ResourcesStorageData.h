#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Serialization/FieldVisitor.h"
#include "framework/asset-service/Runtime/ILocalAssetProvider.h"
#include "framework/asset-service/Runtime/ResourceLink.h"

namespace KalvoraGames::AssetService {

// The application's local assets: authored links to assets it holds directly, served by name
// before the keyed store. The name index is built on the first query while the engine plays
// and kept; outside play it is rebuilt on every query, so edits to the links show at once.
//
// Two links whose assets share a name: the first one is kept, and the clash is logged as one
// error naming the name at each index build (once while playing); every other name still
// resolves.
class ResourcesStorageData : public ILocalAssetProvider {
public:
    // The supported types default to the scene-object template and the text asset.
    ResourcesStorageData();
    explicit ResourcesStorageData(std::vector<ResourceLink> links);

    bool TryGetAsset(const std::string& assetName, const Engine::RequestedAssetType& type,
                     std::shared_ptr<Engine::Object>& asset) override;
    using ILocalAssetProvider::TryGetAsset;
    // False (with an error line) for component types, which come with their scene object.
    bool IsAvailableType(const Engine::RequestedAssetType& type) override;
    bool ContainsKey(const std::string& assetName) override;

    std::vector<ResourceLink>& Links() { return _persistenResourceLinks; }
    std::vector<std::string>& SupportedAssetTypes() { return _supportedAssetTypes; }

    // The authored lists of names (the links themselves are set by the application).
    void Visit(Engine::FieldVisitor& v) {
        v("_supportedAssetTypes", _supportedAssetTypes);
        v("_editorSearchFolders", _editorSearchFolders);
    }

private:
    const std::unordered_map<std::string, std::shared_ptr<Engine::Object>>& Index();

    std::vector<std::string> _supportedAssetTypes;
    // Folders authoring tools search to fill the links; not read at run time.
    std::vector<std::string> _editorSearchFolders{"content/prefabs", "content"};
    std::vector<ResourceLink> _persistenResourceLinks;
    std::optional<std::unordered_map<std::string, std::shared_ptr<Engine::Object>>> _assetsByName;
};

}  // namespace KalvoraGames::AssetService
