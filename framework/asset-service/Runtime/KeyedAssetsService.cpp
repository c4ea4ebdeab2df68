#include "framework/asset-service/Runtime/KeyedAssetsService.h"

#include "engine/Core/Exception.h"
#include "foundation/Base/Runtime/Extensions/StringExtension.h"
#include "framework/asset-service/Runtime/Assets/AssetSystemProfiler.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceAssetDataInvalidException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceAssetNotFoundException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetsServiceArgumentException.h"
#include "framework/asset-service/Runtime/ServiceMessages.h"

namespace KalvoraGames::AssetService {

using Base::StringExtension;

KeyedAssetsService::LoadedAssetData::LoadedAssetData(std::string id, Engine::AsyncOperationHandle operation)
    : ID(std::move(id)), Operation(std::move(operation)) {
    if (StringExtension::IsNullOrWhiteSpace(ID)) {
        throw Engine::ArgumentException("ID can't be null or empty (Parameter 'id')");
    }
}

KeyedAssetsService::KeyedAssetsService(std::shared_ptr<ILocalAssetProvider> localAssetProvider)
    : KeyedAssetsService(std::move(localAssetProvider), Engine::KeyedAssetStore::Main()) {}

KeyedAssetsService::KeyedAssetsService(std::shared_ptr<ILocalAssetProvider> localAssetProvider,
                                       std::shared_ptr<Engine::KeyedAssetStore> store)
    : _localAssetProvider(std::move(localAssetProvider)), _store(std::move(store)) {
    if (!_store) {
        throw Engine::ArgumentException("KeyedAssetsService: no keyed asset store (Parameter 'store')");
    }
    AssetSystemProfiler::EnsureCreated();
}

bool KeyedAssetsService::CheckAssetData(const AssetData& data, bool throwExceptions) {
    bool valid = !StringExtension::IsNullOrWhiteSpace(data.Id);
    if (!valid && throwExceptions) {
        throw AssetServiceAssetDataInvalidException(ServiceMessages::Of(ServiceMessages::kNoId));
    }
    return valid;
}

bool KeyedAssetsService::IsAssetExist(const std::string& id) {
    if (_localAssetProvider && _localAssetProvider->ContainsKey(id)) {
        return true;
    }
    try {
        return !_store->LoadResourceLocations(id).empty();
    } catch (const std::exception&) {
        return false;
    }
}

bool KeyedAssetsService::IsAssetExist(const AssetData& data) {
    CheckAssetData(data, true);
    return IsAssetExist(data.Id);
}

bool KeyedAssetsService::IsAssetInCache(const AssetData& data) {
    CheckAssetData(data, true);
    if (_localAssetProvider && _localAssetProvider->ContainsKey(data.Id)) {
        return true;
    }
    return _loadedOperationHandles.contains(data.Id);
}

bool KeyedAssetsService::IsAssetLoaded(const AssetData& data) {
    CheckAssetData(data, true);
    if (_localAssetProvider && _localAssetProvider->ContainsKey(data.Id)) {
        return true;
    }
    try {
        return _store->GetDownloadSize(data.Id) == 0;
    } catch (const std::exception&) {
        throw AssetServiceAssetNotFoundException(ServiceMessages::AssetNotFound(data.Id),
                                                 std::current_exception());
    }
}

bool KeyedAssetsService::IsGroupExist(const IGroupLoadData& group) {
    return IsAssetExist(group.Group());
}

bool KeyedAssetsService::IsGroupExist(const std::string& group) {
    return IsAssetExist(group);
}

bool KeyedAssetsService::IsGroupLoaded(const IGroupLoadData& group) {
    const std::string& label = group.Group();
    if (StringExtension::IsNullOrWhiteSpace(label)) {
        throw AssetsServiceArgumentException(ServiceMessages::Of(ServiceMessages::kEmptyGroup));
    }
    try {
        return _store->GetDownloadSize(label) == 0;
    } catch (const std::exception&) {
        throw AssetServiceAssetNotFoundException(ServiceMessages::LabelNotFound(label),
                                                 std::current_exception());
    }
}

void KeyedAssetsService::OverrideDefaultPostprocessor(PostProcessor postProcessor) {
    _defaultPostProcessor = std::move(postProcessor);
}

void KeyedAssetsService::OverridePostprocessorOfType(std::type_index type, PostProcessor postProcessor) {
    _postProcessorMap.insert_or_assign(type, std::move(postProcessor));
}

void KeyedAssetsService::PostProcessing(const Engine::RequestedAssetType& type,
                                        const std::shared_ptr<Engine::Object>& asset) {
    auto it = _postProcessorMap.find(type.index);
    const PostProcessor& callback = it != _postProcessorMap.end() ? it->second : _defaultPostProcessor;
    if (callback) {
        callback(asset);
    }
}

bool KeyedAssetsService::TryGetAssetFromLocalStorage(const Engine::RequestedAssetType& type,
                                                     const std::string& id,
                                                     std::shared_ptr<Engine::Object>& asset) {
    asset = nullptr;
    if (!_localAssetProvider || !_localAssetProvider->IsAvailableType(type)) {
        return false;
    }
    return _localAssetProvider->TryGetAsset(id, type, asset);
}

void KeyedAssetsService::RaiseKeepAlive(const AssetData& data) {
    if (data.Settings.PreserveCache) {
        ++_preservedCounter[data.Id];
    }
}

std::uint32_t KeyedAssetsService::PreservedCount(const std::string& id) const {
    auto it = _preservedCounter.find(id);
    return it == _preservedCounter.end() ? 0 : it->second;
}

std::shared_ptr<KeyedAssetsService::LoadingOperation> KeyedAssetsService::FindLoading(
    const std::string& id) const {
    auto it = _loadingOperationHandles.find(id);
    return it == _loadingOperationHandles.end() ? nullptr : it->second;
}

void KeyedAssetsService::EndLoading(const std::string& id, const std::shared_ptr<LoadingOperation>& loading,
                                    std::exception_ptr error) {
    if (!loading->ended) {
        loading->error = std::move(error);
        loading->ended = true;
    }
    if (auto it = _loadingOperationHandles.find(id);
        it != _loadingOperationHandles.end() && it->second == loading) {
        _loadingOperationHandles.erase(it);
    }
    if (!loading->stored && loading->handle.IsValid()) {
        _store->Release(loading->handle);
    }
}

void KeyedAssetsService::StoreLoaded(const std::string& id,
                                     const std::shared_ptr<LoadingOperation>& loading) {
    if (!loading->stored) {
        auto it = _loadedOperationHandles.find(id);
        if (it != _loadedOperationHandles.end()) {
            if (!(it->second.Operation == loading->handle) && it->second.Operation.IsValid()) {
                _store->Release(it->second.Operation);
            }
            it->second.Operation = loading->handle;
        } else {
            _loadedOperationHandles.emplace(id, LoadedAssetData(id, loading->handle));
        }
        loading->stored = true;
    }
    if (auto it = _loadingOperationHandles.find(id);
        it != _loadingOperationHandles.end() && it->second == loading) {
        _loadingOperationHandles.erase(it);
    }
    loading->ended = true;
}

void KeyedAssetsService::ReleaseAssetInternal(const std::string& id) {
    auto it = _loadedOperationHandles.find(id);
    if (it == _loadedOperationHandles.end()) {
        return;
    }
    auto handle = it->second.Operation;
    _loadedOperationHandles.erase(it);
    if (handle.IsValid()) {
        _store->Release(handle);
    }
}

}  // namespace KalvoraGames::AssetService
