// The release side of KeyedAssetsService: clearing by id, by AssetData, many, and all.
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/WhenAll.h"
#include "foundation/Base/Runtime/Extensions/StringExtension.h"
#include "framework/asset-service/Runtime/CombinedProgress.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceAssetDataInvalidException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceClearCanceledException.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ServiceMessages.h"

namespace KalvoraGames::AssetService {

using Engine::Task;

namespace {

void Report(const ProgressSink& progress, float value) {
    if (progress) {
        progress->Report(value);
    }
}

}  // namespace

Task<> KeyedAssetsService::ClearAssetAsync(std::string id, ProgressSink progress,
                                           Engine::CancellationToken token, bool ignoreRule) {
    auto self = weak_from_this().lock();
    Report(progress, 0.0f);
    if (Base::StringExtension::IsNullOrWhiteSpace(id)) {
        throw AssetServiceAssetDataInvalidException(ServiceMessages::Of(ServiceMessages::kBlankClearId));
    }
    bool canceled = false;
    if (auto loading = FindLoading(id)) {
        try {
            co_await WaitForOperationComplete(loading, progress, token);
        } catch (const Engine::OperationCanceledException&) {
            canceled = true;
        }
    }
    if (canceled || token.IsCancellationRequested()) {
        throw AssetServiceClearCanceledException(ServiceMessages::ClearCanceled(id));
    }
    if (ignoreRule || PreservedCount(id) == 0) {
        ReleaseAssetInternal(id);
    }
    Report(progress, 1.0f);
}

Task<> KeyedAssetsService::ClearAssetAsync(AssetData data, ProgressSink progress,
                                           Engine::CancellationToken token, bool ignoreRule) {
    auto self = weak_from_this().lock();
    CheckAssetData(data, true);
    if (!ignoreRule && data.Settings.PreserveCache) {
        if (auto it = _preservedCounter.find(data.Id); it != _preservedCounter.end() && it->second > 0) {
            --it->second;
        }
    }
    co_await ClearAssetAsync(data.Id, std::move(progress), std::move(token), ignoreRule);
}

Task<> KeyedAssetsService::ClearAssetsAsync(std::vector<std::string> ids, ProgressSink progress,
                                            Engine::CancellationToken token, bool ignoreRule) {
    auto self = weak_from_this().lock();
    auto combined = std::make_shared<CombinedProgress>(progress, ids.size());
    std::vector<Task<>> clears;
    clears.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        clears.push_back(ClearAssetAsync(ids[i], combined->Item(i), token, ignoreRule));
    }
    co_await Engine::Tasks::WhenAll(std::move(clears));
    Report(progress, 1.0f);
}

Task<> KeyedAssetsService::ClearAssetsAsync(std::vector<AssetData> data, ProgressSink progress,
                                            Engine::CancellationToken token, bool ignoreRule) {
    auto self = weak_from_this().lock();
    auto combined = std::make_shared<CombinedProgress>(progress, data.size());
    std::vector<Task<>> clears;
    clears.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        clears.push_back(ClearAssetAsync(data[i], combined->Item(i), token, ignoreRule));
    }
    co_await Engine::Tasks::WhenAll(std::move(clears));
    Report(progress, 1.0f);
}

Task<> KeyedAssetsService::WaitForOperationsComplete(
    std::vector<std::pair<std::string, std::shared_ptr<LoadingOperation>>> list,
    Engine::CancellationToken token) {
    std::vector<Task<>> waits;
    waits.reserve(list.size());
    for (const auto& [id, loading] : list) {
        waits.push_back(WaitForOperationComplete(loading, nullptr, token));
    }
    co_await Engine::Tasks::WhenAll(std::move(waits));
}

Task<> KeyedAssetsService::ClearAllAssetAsync(ProgressSink progress, Engine::CancellationToken token) {
    auto self = weak_from_this().lock();
    (void)progress;  // clearing everything reports nothing
    std::vector<std::pair<std::string, std::shared_ptr<LoadingOperation>>> inFlight(
        _loadingOperationHandles.begin(), _loadingOperationHandles.end());
    if (!inFlight.empty()) {
        co_await WaitForOperationsComplete(std::move(inFlight), token);
    }
    auto loaded = std::move(_loadedOperationHandles);
    _loadedOperationHandles.clear();
    for (auto& [id, record] : loaded) {
        if (record.Operation.IsValid()) {
            _store->Release(record.Operation);
        }
    }
}

}  // namespace KalvoraGames::AssetService
