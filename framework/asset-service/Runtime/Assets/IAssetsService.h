#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Assets/RequestedAssetType.h"
#include "engine/Core/Object.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "foundation/Base/Runtime/Progress/IProgress.h"
#include "framework/asset-service/Runtime/Assets/AssetData.h"
#include "framework/asset-service/Runtime/Assets/IGroupLoadData.h"
#include "framework/asset-service/Runtime/Assets/LoadBundleOption.h"

namespace KalvoraGames::AssetService {

// An optional sink of progress values 0..1 (null: no reports). Kept alive by the operation.
using ProgressSink = std::shared_ptr<Base::IProgress<float>>;
// Called with every asset a load hands out (the asset may be null).
using PostProcessor = std::function<void(const std::shared_ptr<Engine::Object>&)>;

// Loads, preloads, queries and releases engine assets by string key.
//
// Typed operations are templates over a run-time core taking an Engine::RequestedAssetType;
// the untyped ones load as Engine::Object. Every asynchronous operation starts at once and
// fails its task (never throws at the call) when something goes wrong.
class IAssetsService {
public:
    virtual ~IAssetsService() = default;

    template <class TAsset>
    Engine::Task<std::shared_ptr<TAsset>> LoadAssetAsync(AssetData data, ProgressSink progress = nullptr,
                                                         Engine::CancellationToken token = {}) {
        auto asset = co_await LoadAssetOfTypeAsync(Engine::RequestedAssetType::Of<TAsset>(), std::move(data),
                                                   std::move(progress), std::move(token));
        co_return std::dynamic_pointer_cast<TAsset>(asset);
    }
    virtual Engine::Task<std::shared_ptr<Engine::Object>> LoadAssetAsync(
        AssetData data, ProgressSink progress = nullptr, Engine::CancellationToken token = {}) = 0;

    // (found, asset): (false, null) for a blank id, an unknown key or any failure of the load.
    template <class TAsset>
    Engine::Task<std::pair<bool, std::shared_ptr<TAsset>>> TryLoadAssetAsync(
        AssetData data, ProgressSink progress = nullptr, Engine::CancellationToken token = {}) {
        auto [found, asset] = co_await TryLoadAssetOfTypeAsync(
            Engine::RequestedAssetType::Of<TAsset>(), std::move(data), std::move(progress), std::move(token));
        auto typed = std::dynamic_pointer_cast<TAsset>(asset);
        co_return std::pair<bool, std::shared_ptr<TAsset>>(found && typed != nullptr, typed);
    }
    virtual Engine::Task<std::pair<bool, std::shared_ptr<Engine::Object>>> TryLoadAssetAsync(
        AssetData data, ProgressSink progress = nullptr, Engine::CancellationToken token = {}) = 0;

    // The assets in input order; fails with the first failing load's error.
    virtual Engine::Task<std::vector<std::shared_ptr<Engine::Object>>> LoadAssetsAsync(
        std::vector<AssetData> data, ProgressSink progress = nullptr,
        Engine::CancellationToken token = {}) = 0;

    // Loads at once, in this frame.
    template <class TAsset>
    std::shared_ptr<TAsset> LoadAsset(const AssetData& data) {
        return std::dynamic_pointer_cast<TAsset>(
            LoadAssetOfType(Engine::RequestedAssetType::Of<TAsset>(), data));
    }

    virtual Engine::Task<> PreloadAssetAsync(AssetData data, ProgressSink progress = nullptr,
                                             Engine::CancellationToken token = {}) = 0;
    virtual Engine::Task<> PreloadAssetsAsync(std::vector<AssetData> data, ProgressSink progress = nullptr,
                                              Engine::CancellationToken token = {}) = 0;
    virtual Engine::Task<bool> TryPreloadAssetsAsync(std::vector<AssetData> data,
                                                     ProgressSink progress = nullptr,
                                                     Engine::CancellationToken token = {}) = 0;
    virtual Engine::Task<> PreloadGroupsAsync(std::vector<std::shared_ptr<IGroupLoadData>> groups,
                                              LoadBundleOption option, ProgressSink progress = nullptr,
                                              Engine::CancellationToken token = {}) = 0;
    virtual Engine::Task<bool> TryPreloadGroupsAsync(std::vector<std::shared_ptr<IGroupLoadData>> groups,
                                                     LoadBundleOption option, ProgressSink progress = nullptr,
                                                     Engine::CancellationToken token = {}) = 0;

    virtual Engine::Task<> ClearAssetAsync(std::string id, ProgressSink progress = nullptr,
                                           Engine::CancellationToken token = {}, bool ignoreRule = false) = 0;
    virtual Engine::Task<> ClearAssetAsync(AssetData data, ProgressSink progress = nullptr,
                                           Engine::CancellationToken token = {}, bool ignoreRule = false) = 0;
    virtual Engine::Task<> ClearAssetsAsync(std::vector<std::string> ids, ProgressSink progress = nullptr,
                                            Engine::CancellationToken token = {},
                                            bool ignoreRule = false) = 0;
    virtual Engine::Task<> ClearAssetsAsync(std::vector<AssetData> data, ProgressSink progress = nullptr,
                                            Engine::CancellationToken token = {},
                                            bool ignoreRule = false) = 0;
    virtual Engine::Task<> ClearAllAssetAsync(ProgressSink progress = nullptr,
                                              Engine::CancellationToken token = {}) = 0;

    // The post-processor for types without one of their own (null removes it).
    virtual void OverrideDefaultPostprocessor(PostProcessor postProcessor) = 0;
    // The post-processor of loads that ask for T (keyed by the requested type).
    template <class T>
    void OverridePostprocessor(PostProcessor postProcessor) {
        OverridePostprocessorOfType(typeid(T), std::move(postProcessor));
    }

    virtual bool IsAssetExist(const AssetData& data) = 0;
    virtual bool IsAssetExist(const std::string& id) = 0;
    virtual bool IsAssetInCache(const AssetData& data) = 0;
    virtual bool IsAssetLoaded(const AssetData& data) = 0;
    virtual bool IsGroupExist(const IGroupLoadData& group) = 0;
    virtual bool IsGroupExist(const std::string& group) = 0;
    virtual bool IsGroupLoaded(const IGroupLoadData& group) = 0;

    // ---- run-time cores of the typed operations ----
    virtual Engine::Task<std::shared_ptr<Engine::Object>> LoadAssetOfTypeAsync(
        Engine::RequestedAssetType type, AssetData data, ProgressSink progress,
        Engine::CancellationToken token) = 0;
    virtual Engine::Task<std::pair<bool, std::shared_ptr<Engine::Object>>> TryLoadAssetOfTypeAsync(
        Engine::RequestedAssetType type, AssetData data, ProgressSink progress,
        Engine::CancellationToken token) = 0;
    virtual std::shared_ptr<Engine::Object> LoadAssetOfType(const Engine::RequestedAssetType& type,
                                                            const AssetData& data) = 0;
    virtual void OverridePostprocessorOfType(std::type_index type, PostProcessor postProcessor) = 0;
};

}  // namespace KalvoraGames::AssetService
