#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Assets/AsyncOperationHandle.h"
#include "engine/Assets/KeyedAssetStore.h"
#include "engine/DI/Deps.h"
#include "framework/asset-service/Runtime/Assets/IAssetsService.h"
#include "framework/asset-service/Runtime/ILocalAssetProvider.h"

namespace KalvoraGames::AssetService {

// The asset service over the engine's keyed asset store (Engine::KeyedAssetStore).
//
// - The local provider is asked first; local assets enter no table and are not post-processed.
// - One store load per key: a request for a key whose load is in flight waits for it and
//   ends as it ended (the same asset, or that load's failure or cancellation); a failed or
//   cancelled load leaves the key free for the next request.
// - The loaded table holds one store handle per key until the asset is cleared.
// - Preserving loads (AssetDataSettings::PreserveCache) add keep-alive counts; ordinary
//   clears release only at count 0, each preserving clear takes one count off, a clear with
//   ignoreRule releases at once and leaves the count as it is.
// - Clears never cut a load in flight short: they wait for it first.
//
// Error messages start with "KeyedAssetsService". Main thread only; a running operation
// keeps the service alive when it is owned by a shared_ptr.
class KeyedAssetsService : public IAssetsService, public std::enable_shared_from_this<KeyedAssetsService> {
public:
    // A loaded asset: its id and the store handle the service holds.
    struct LoadedAssetData {
        std::string ID;
        Engine::AsyncOperationHandle Operation;

        // Throws Engine::ArgumentException "ID can't be null or empty" for a blank id.
        LoadedAssetData(std::string id, Engine::AsyncOperationHandle operation);
    };

    using Inject = Engine::DI::Deps<ILocalAssetProvider>;

    // Over the program's store (Engine::KeyedAssetStore::Main()).
    explicit KeyedAssetsService(std::shared_ptr<ILocalAssetProvider> localAssetProvider);
    KeyedAssetsService(std::shared_ptr<ILocalAssetProvider> localAssetProvider,
                       std::shared_ptr<Engine::KeyedAssetStore> store);

    using IAssetsService::LoadAsset;
    using IAssetsService::LoadAssetAsync;
    using IAssetsService::OverridePostprocessor;
    using IAssetsService::TryLoadAssetAsync;

    Engine::Task<std::shared_ptr<Engine::Object>> LoadAssetAsync(
        AssetData data, ProgressSink progress = nullptr, Engine::CancellationToken token = {}) override;
    Engine::Task<std::pair<bool, std::shared_ptr<Engine::Object>>> TryLoadAssetAsync(
        AssetData data, ProgressSink progress = nullptr, Engine::CancellationToken token = {}) override;
    Engine::Task<std::vector<std::shared_ptr<Engine::Object>>> LoadAssetsAsync(
        std::vector<AssetData> data, ProgressSink progress = nullptr,
        Engine::CancellationToken token = {}) override;
    Engine::Task<> PreloadAssetAsync(AssetData data, ProgressSink progress = nullptr,
                                     Engine::CancellationToken token = {}) override;
    Engine::Task<> PreloadAssetsAsync(std::vector<AssetData> data, ProgressSink progress = nullptr,
                                      Engine::CancellationToken token = {}) override;
    Engine::Task<bool> TryPreloadAssetsAsync(std::vector<AssetData> data, ProgressSink progress = nullptr,
                                             Engine::CancellationToken token = {}) override;
    // Fails with AssetsServiceRetryException when a label's download does not succeed within
    // its attempts and deadline, and with AssetServiceLoadCanceledException when cancelled.
    Engine::Task<> PreloadGroupsAsync(std::vector<std::shared_ptr<IGroupLoadData>> groups,
                                      LoadBundleOption option, ProgressSink progress = nullptr,
                                      Engine::CancellationToken token = {}) override;
    Engine::Task<bool> TryPreloadGroupsAsync(std::vector<std::shared_ptr<IGroupLoadData>> groups,
                                             LoadBundleOption option, ProgressSink progress = nullptr,
                                             Engine::CancellationToken token = {}) override;

    Engine::Task<> ClearAssetAsync(std::string id, ProgressSink progress = nullptr,
                                   Engine::CancellationToken token = {}, bool ignoreRule = false) override;
    Engine::Task<> ClearAssetAsync(AssetData data, ProgressSink progress = nullptr,
                                   Engine::CancellationToken token = {}, bool ignoreRule = false) override;
    Engine::Task<> ClearAssetsAsync(std::vector<std::string> ids, ProgressSink progress = nullptr,
                                    Engine::CancellationToken token = {}, bool ignoreRule = false) override;
    Engine::Task<> ClearAssetsAsync(std::vector<AssetData> data, ProgressSink progress = nullptr,
                                    Engine::CancellationToken token = {}, bool ignoreRule = false) override;
    Engine::Task<> ClearAllAssetAsync(ProgressSink progress = nullptr,
                                      Engine::CancellationToken token = {}) override;

    void OverrideDefaultPostprocessor(PostProcessor postProcessor) override;

    bool IsAssetExist(const AssetData& data) override;
    bool IsAssetExist(const std::string& id) override;
    bool IsAssetInCache(const AssetData& data) override;
    bool IsAssetLoaded(const AssetData& data) override;
    bool IsGroupExist(const IGroupLoadData& group) override;
    bool IsGroupExist(const std::string& group) override;
    bool IsGroupLoaded(const IGroupLoadData& group) override;

    Engine::Task<std::shared_ptr<Engine::Object>> LoadAssetOfTypeAsync(
        Engine::RequestedAssetType type, AssetData data, ProgressSink progress,
        Engine::CancellationToken token) override;
    Engine::Task<std::pair<bool, std::shared_ptr<Engine::Object>>> TryLoadAssetOfTypeAsync(
        Engine::RequestedAssetType type, AssetData data, ProgressSink progress,
        Engine::CancellationToken token) override;
    std::shared_ptr<Engine::Object> LoadAssetOfType(const Engine::RequestedAssetType& type,
                                                    const AssetData& data) override;
    void OverridePostprocessorOfType(std::type_index type, PostProcessor postProcessor) override;

    // The keep-alive count of an id (0 when it has none).
    std::uint32_t PreservedCount(const std::string& id) const;
    // Whether a store load of the id is in flight.
    bool IsLoading(const std::string& id) const { return _loadingOperationHandles.contains(id); }
    Engine::KeyedAssetStore& store() const { return *_store; }

private:
    // A store load in flight, shared by its owner and the requests that wait for it.
    struct LoadingOperation {
        Engine::AsyncOperationHandle handle;
        // Set by the owner when the load failed or was cancelled.
        std::exception_ptr error;
        bool ended = false;
        // The loaded table holds the handle (the owner or a synchronous load put it there).
        bool stored = false;
    };
    class LoadingGuard;

    static bool CheckAssetData(const AssetData& data, bool throwExceptions);
    static bool CheckInitialParam(const std::vector<std::shared_ptr<IGroupLoadData>>& groups,
                                  const LoadBundleOption& option, bool throwExceptions);
    bool TryGetAssetFromLocalStorage(const Engine::RequestedAssetType& type, const std::string& id,
                                     std::shared_ptr<Engine::Object>& asset);
    void PostProcessing(const Engine::RequestedAssetType& type, const std::shared_ptr<Engine::Object>& asset);
    void RaiseKeepAlive(const AssetData& data);
    std::shared_ptr<LoadingOperation> FindLoading(const std::string& id) const;
    void EndLoading(const std::string& id, const std::shared_ptr<LoadingOperation>& loading,
                    std::exception_ptr error);
    void StoreLoaded(const std::string& id, const std::shared_ptr<LoadingOperation>& loading);

    Engine::Task<std::shared_ptr<Engine::Object>> LoadFromStoreAsync(Engine::RequestedAssetType type,
                                                                     AssetData data, ProgressSink progress,
                                                                     Engine::CancellationToken token);
    Engine::Task<> WaitForOperationComplete(std::shared_ptr<LoadingOperation> loading, ProgressSink progress,
                                            Engine::CancellationToken token);
    Engine::Task<> WaitForOperationsComplete(
        std::vector<std::pair<std::string, std::shared_ptr<LoadingOperation>>> list,
        Engine::CancellationToken token);
    void ReleaseAssetInternal(const std::string& id);

    std::unordered_map<std::string, LoadedAssetData> _loadedOperationHandles;
    std::unordered_map<std::string, std::shared_ptr<LoadingOperation>> _loadingOperationHandles;
    std::shared_ptr<ILocalAssetProvider> _localAssetProvider;
    std::shared_ptr<Engine::KeyedAssetStore> _store;
    std::unordered_map<std::type_index, PostProcessor> _postProcessorMap;
    std::unordered_map<std::string, std::uint32_t> _preservedCounter;
    PostProcessor _defaultPostProcessor;
};

}  // namespace KalvoraGames::AssetService
