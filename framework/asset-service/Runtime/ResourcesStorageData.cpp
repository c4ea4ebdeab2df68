/*
 * Answers asset queries by name from a list of links. A lookup goes through Index(), which turns
 * the links into a hash map, and TryGetAsset then tests the found object against the requested
 * type. IsAvailableType looks at the type alone and touches neither the links nor the map.
 */
#include "framework/asset-service/Runtime/ResourcesStorageData.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/Assets/TextAsset.h"
#include "engine/Core/TypeName.h"
#include "engine/Loop/Application.h"
#include "engine/Scene/SceneObject.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceUnexpectedAssetTypeException.h"

namespace KalvoraGames::AssetService {

using Base::Log;

ResourcesStorageData::ResourcesStorageData() : ResourcesStorageData(std::vector<ResourceLink>{}) {}

ResourcesStorageData::ResourcesStorageData(std::vector<ResourceLink> links)
    : _supportedAssetTypes{Engine::ShortTypeName<Engine::SceneObject>(),
                           Engine::ShortTypeName<Engine::TextAsset>()},
      _persistenResourceLinks(std::move(links)) {}

const std::unordered_map<std::string, std::shared_ptr<Engine::Object>>& ResourcesStorageData::Index() {
    // While playing, a kept index does not see links changed later through Links().
    if (_assetsByName && Engine::Application::isPlaying()) {
        return *_assetsByName;
    }
    std::unordered_map<std::string, std::shared_ptr<Engine::Object>> index;
    index.reserve(_persistenResourceLinks.size());
    for (const auto& link : _persistenResourceLinks) {
        // emplace leaves an existing entry alone, which is what makes the first link win. Links
        // without an asset share one empty name, so a second one is reported as a clash too.
        auto [it, added] = index.emplace(link.AssetName(), link.Asset);
        if (!added) {
            Log::Error(fmt::format("Two resource links hold an asset named '{0}'; the first one is used",
                                   it->first));
        }
    }
    // This replaces the contents of the map that earlier calls returned by reference, so use the
    // result within one query.
    _assetsByName = std::move(index);
    return *_assetsByName;
}

bool ResourcesStorageData::ContainsKey(const std::string& assetName) {
    return Index().contains(assetName);
}

bool ResourcesStorageData::TryGetAsset(const std::string& assetName, const Engine::RequestedAssetType& type,
                                       std::shared_ptr<Engine::Object>& asset) {
    // Cleared first, so that a miss or the exception below leaves the caller with null and not an
    // older asset.
    asset = nullptr;
    const auto& index = Index();
    auto it = index.find(assetName);
    if (it == index.end()) {
        return false;
    }
    // False is returned just for an unknown name. A known name whose asset is null, or whose type
    // has no isInstance test, ends in the exception.
    if (it->second && type.isInstance && type.isInstance(*it->second)) {
        asset = it->second;
        return true;
    }
    std::string realType = it->second ? Engine::RuntimeTypeName(*it->second) : std::string("null");
    throw AssetServiceUnexpectedAssetTypeException(type.fullName, realType, assetName);
}

bool ResourcesStorageData::IsAvailableType(const Engine::RequestedAssetType& type) {
    // Checked before the list, so a component type is refused even if its short name was added
    // there.
    if (type.isComponent) {
        Log::Error(
            fmt::format("{0} is a component type: components are loaded through their scene object, "
                        "not from local storage",
                        type.fullName));
        return false;
    }
    return std::find(_supportedAssetTypes.begin(), _supportedAssetTypes.end(), type.shortName) !=
           _supportedAssetTypes.end();
}

}  // namespace KalvoraGames::AssetService
