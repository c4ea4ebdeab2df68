// The load side of KeyedAssetsService: loads, try-loads, the synchronous load, preloads and
// group preloads.
#include <algorithm>
#include <cctype>

#include "engine/Loop/Time.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/Waits.h"
#include "engine/Tasks/WhenAll.h"
#include "foundation/Base/Runtime/Extensions/StringExtension.h"
#include "framework/asset-service/Runtime/CombinedProgress.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceAssetNotFoundException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetServiceLoadCanceledException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetsServiceArgumentException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetsServiceGroupLoadException.h"
#include "framework/asset-service/Runtime/Exceptions/AssetsServiceRetryException.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ServiceMessages.h"

namespace KalvoraGames::AssetService {

using Engine::AsyncOperationStatus;
using Engine::Object;
using Engine::RequestedAssetType;
using Engine::Task;
using Engine::Tasks::PlayerLoopTiming;

namespace {

void Report(const ProgressSink& progress, float value) {
    if (progress) {
        progress->Report(value);
    }
}

std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Ends the in-flight entry of a load whose coroutine goes away without ending it (a world
// reset destroys suspended frames), so the key is not left blocked for later requests.
class KeyedAssetsService::LoadingGuard {
public:
    LoadingGuard(KeyedAssetsService& service, std::string id, std::shared_ptr<LoadingOperation> loading)
        : _service(service), _id(std::move(id)), _loading(std::move(loading)) {}
    ~LoadingGuard() {
        if (!_loading->ended) {
            _service.EndLoading(_id, _loading,
                                std::make_exception_ptr(
                                    AssetServiceLoadCanceledException(ServiceMessages::LoadCanceled(_id))));
        }
    }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

private:
    KeyedAssetsService& _service;
    std::string _id;
    std::shared_ptr<LoadingOperation> _loading;
};

Task<std::shared_ptr<Object>> KeyedAssetsService::LoadAssetAsync(AssetData data, ProgressSink progress,
                                                                 Engine::CancellationToken token) {
    return LoadAssetOfTypeAsync(RequestedAssetType::Of<Object>(), std::move(data), std::move(progress),
                                std::move(token));
}

Task<std::shared_ptr<Object>> KeyedAssetsService::LoadAssetOfTypeAsync(RequestedAssetType type,
                                                                       AssetData data, ProgressSink progress,
                                                                       Engine::CancellationToken token) {
    auto self = weak_from_this().lock();
    Report(progress, 0.0f);
    CheckAssetData(data, true);
    const std::string id = data.Id;

    std::shared_ptr<Object> asset;
    if (TryGetAssetFromLocalStorage(type, id, asset)) {
        Report(progress, 1.0f);
        co_return asset;
    }

    for (;;) {
        if (auto loading = FindLoading(id)) {
            bool canceled = false;
            try {
                co_await WaitForOperationComplete(loading, progress, token);
            } catch (const Engine::OperationCanceledException&) {
                canceled = true;
            }
            if (canceled) {
                throw AssetServiceLoadCanceledException(ServiceMessages::LoadCanceled(id));
            }
            // The shared load failed or was cancelled: this request ends the same way.
            if (loading->error) {
                std::rethrow_exception(loading->error);
            }
            if (!_loadedOperationHandles.contains(id)) {
                continue;  // cleared since it was loaded: load it again
            }
        }
        if (auto it = _loadedOperationHandles.find(id); it != _loadedOperationHandles.end()) {
            RaiseKeepAlive(data);
            auto result = it->second.Operation.Result();
            asset = result && type.isInstance(*result) ? result : nullptr;
            break;
        }
        asset = co_await LoadFromStoreAsync(type, data, progress, token);
        break;
    }

    PostProcessing(type, asset);
    Report(progress, 1.0f);
    co_return asset;
}

Task<std::shared_ptr<Object>> KeyedAssetsService::LoadFromStoreAsync(RequestedAssetType type, AssetData data,
                                                                     ProgressSink progress,
                                                                     Engine::CancellationToken token) {
    const std::string id = data.Id;
    if (!IsAssetExist(id)) {
        throw AssetServiceAssetNotFoundException(ServiceMessages::AssetNotFound(id));
    }
    auto loading = std::make_shared<LoadingOperation>();
    loading->handle = _store->LoadAssetAsync(id, type);
    _loadingOperationHandles[id] = loading;
    LoadingGuard guard(*this, id, loading);

    bool canceled = false;
    try {
        while (loading->handle.Status() == AsyncOperationStatus::InProgress) {
            Report(progress, loading->handle.PercentComplete() * 0.5f);
            co_await Engine::Tasks::NextFrame(PlayerLoopTiming::Update, token);
        }
    } catch (const Engine::OperationCanceledException&) {
        canceled = true;
    }
    if (canceled || token.IsCancellationRequested()) {
        auto error =
            std::make_exception_ptr(AssetServiceLoadCanceledException(ServiceMessages::LoadCanceled(id)));
        EndLoading(id, loading, error);
        std::rethrow_exception(error);
    }
    if (loading->handle.Status() != AsyncOperationStatus::Succeeded) {
        auto error = std::make_exception_ptr(AssetServiceAssetNotFoundException(
            ServiceMessages::AssetNotFound(id), loading->handle.OperationException()));
        EndLoading(id, loading, error);
        std::rethrow_exception(error);
    }
    auto asset = loading->handle.Result();
    StoreLoaded(id, loading);
    RaiseKeepAlive(data);
    co_return asset;
}

Task<> KeyedAssetsService::WaitForOperationComplete(std::shared_ptr<LoadingOperation> loading,
                                                    ProgressSink progress, Engine::CancellationToken token) {
    while (loading->handle.Status() == AsyncOperationStatus::InProgress) {
        Report(progress, loading->handle.PercentComplete() * 0.5f);
        co_await Engine::Tasks::NextFrame(PlayerLoopTiming::Update, token);
    }
    // The owner of the load moves it to the loaded table (or ends it) when it resumes.
    while (!loading->ended) {
        co_await Engine::Tasks::NextFrame(PlayerLoopTiming::Update, token);
    }
}

Task<std::pair<bool, std::shared_ptr<Object>>> KeyedAssetsService::TryLoadAssetAsync(
    AssetData data, ProgressSink progress, Engine::CancellationToken token) {
    return TryLoadAssetOfTypeAsync(RequestedAssetType::Of<Object>(), std::move(data), std::move(progress),
                                   std::move(token));
}

Task<std::pair<bool, std::shared_ptr<Object>>> KeyedAssetsService::TryLoadAssetOfTypeAsync(
    RequestedAssetType type, AssetData data, ProgressSink progress, Engine::CancellationToken token) {
    auto self = weak_from_this().lock();
    using Result = std::pair<bool, std::shared_ptr<Object>>;
    if (!CheckAssetData(data, false) || !IsAssetExist(data.Id)) {
        co_return Result(false, nullptr);
    }
    std::shared_ptr<Object> asset;
    bool failed = false;
    try {
        asset = co_await LoadAssetOfTypeAsync(std::move(type), std::move(data), std::move(progress),
                                              std::move(token));
    } catch (...) {
        failed = true;
    }
    if (failed) {
        co_return Result(false, nullptr);
    }
    co_return Result(asset != nullptr, asset);
}

Task<std::vector<std::shared_ptr<Object>>> KeyedAssetsService::LoadAssetsAsync(
    std::vector<AssetData> data, ProgressSink progress, Engine::CancellationToken token) {
    auto self = weak_from_this().lock();
    auto combined = std::make_shared<CombinedProgress>(progress, data.size());
    std::vector<Task<std::shared_ptr<Object>>> loads;
    loads.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        loads.push_back(LoadAssetAsync(data[i], combined->Item(i), token));
    }
    auto assets = co_await Engine::Tasks::WhenAll(std::move(loads));
    Report(progress, 1.0f);
    co_return assets;
}

std::shared_ptr<Object> KeyedAssetsService::LoadAssetOfType(const RequestedAssetType& type,
                                                            const AssetData& data) {
    CheckAssetData(data, true);
    const std::string& id = data.Id;
    std::shared_ptr<Object> asset;
    if (TryGetAssetFromLocalStorage(type, id, asset)) {
        return asset;
    }
    auto typed = [&](const std::shared_ptr<Object>& result) {
        return result && type.isInstance(*result) ? result : nullptr;
    };
    if (auto it = _loadedOperationHandles.find(id); it != _loadedOperationHandles.end()) {
        RaiseKeepAlive(data);
        asset = typed(it->second.Operation.Result());
        PostProcessing(type, asset);
        return asset;
    }
    if (auto loading = FindLoading(id)) {
        // An asynchronous load of the key is in flight: finish it now and take it over.
        loading->handle.WaitForCompletion();
        if (loading->handle.Status() == AsyncOperationStatus::Succeeded) {
            StoreLoaded(id, loading);
            RaiseKeepAlive(data);
            asset = typed(loading->handle.Result());
            PostProcessing(type, asset);
            return asset;
        }
        // Failed: its owner releases it when it resumes.
        throw AssetServiceAssetNotFoundException(ServiceMessages::AssetNotFound(id),
                                                 loading->handle.OperationException());
    }
    if (IsAssetExist(id)) {
        auto loading = std::make_shared<LoadingOperation>();
        loading->handle = _store->LoadAssetAsync(id, type);
        _loadingOperationHandles[id] = loading;
        loading->handle.WaitForCompletion();
        if (loading->handle.Status() == AsyncOperationStatus::Succeeded) {
            StoreLoaded(id, loading);
            RaiseKeepAlive(data);
            asset = typed(loading->handle.Result());
            PostProcessing(type, asset);
            return asset;
        }
        auto inner = loading->handle.OperationException();
        EndLoading(id, loading, nullptr);
        throw AssetServiceAssetNotFoundException(ServiceMessages::AssetNotFound(id), inner);
    }
    throw AssetServiceAssetNotFoundException(ServiceMessages::AssetNotFound(id));
}

Task<> KeyedAssetsService::PreloadAssetAsync(AssetData data, ProgressSink progress,
                                             Engine::CancellationToken token) {
    co_await LoadAssetAsync(std::move(data), std::move(progress), std::move(token));
}

Task<> KeyedAssetsService::PreloadAssetsAsync(std::vector<AssetData> data, ProgressSink progress,
                                              Engine::CancellationToken token) {
    co_await LoadAssetsAsync(std::move(data), std::move(progress), std::move(token));
}

Task<bool> KeyedAssetsService::TryPreloadAssetsAsync(std::vector<AssetData> data, ProgressSink progress,
                                                     Engine::CancellationToken token) {
    auto self = weak_from_this().lock();
    for (const auto& item : data) {
        if (!CheckAssetData(item, false) || !IsAssetExist(item.Id)) {
            co_return false;
        }
    }
    bool failed = false;
    try {
        co_await PreloadAssetsAsync(std::move(data), std::move(progress), std::move(token));
    } catch (...) {
        failed = true;
    }
    co_return !failed;
}

bool KeyedAssetsService::CheckInitialParam(const std::vector<std::shared_ptr<IGroupLoadData>>& groups,
                                           const LoadBundleOption& option, bool throwExceptions) {
    auto fail = [&](std::string_view text) {
        if (throwExceptions) {
            throw AssetsServiceArgumentException(ServiceMessages::Of(text));
        }
        return false;
    };
    if (groups.empty()) {
        return fail(ServiceMessages::kNoGroups);
    }
    for (const auto& group : groups) {
        if (group && group->Group().empty()) {
            return fail(ServiceMessages::kEmptyGroup);
        }
    }
    if (option.RetryCount < 0) {
        return fail(ServiceMessages::kNegativeRetry);
    }
    return true;
}

Task<> KeyedAssetsService::PreloadGroupsAsync(std::vector<std::shared_ptr<IGroupLoadData>> groups,
                                              LoadBundleOption option, ProgressSink progress,
                                              Engine::CancellationToken token) {
    auto self = weak_from_this().lock();
    CheckInitialParam(groups, option, true);
    Report(progress, 0.0f);
    const std::size_t n = groups.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float share = static_cast<float>(i + 1) / static_cast<float>(n);
        // A missing group is the null key of this label.
        if (!groups[i]) {
            throw AssetsServiceArgumentException(ServiceMessages::Of(ServiceMessages::kNullGroupKey));
        }
        const IGroupLoadData& group = *groups[i];
        const std::string key = group.Group();
        int attempts = option.RetryCount;
        const double deadline =
            Engine::Time::realtimeSinceStartup() + std::chrono::duration<double>(option.Timeout).count();

        if (IsGroupLoaded(group)) {
            Report(progress, share);
            continue;
        }
        if (!IsGroupExist(group)) {
            throw AssetsServiceGroupLoadException(
                ServiceMessages::Of(": Group with key " + ToLower(key) + " not found."));
        }

        bool succeeded = false;
        bool canceled = false;
        int made = 0;
        std::exception_ptr lastError;
        while (attempts > 0 && Engine::Time::realtimeSinceStartup() < deadline) {
            auto download = _store->DownloadDependenciesAsync(ToLower(key));
            ++made;
            try {
                while (!download.IsDone()) {
                    co_await Engine::Tasks::NextFrame(PlayerLoopTiming::Update, token);
                    Report(progress, download.PercentComplete() * share);
                }
            } catch (const Engine::OperationCanceledException&) {
                canceled = true;
            }
            canceled = canceled || token.IsCancellationRequested();
            succeeded = !canceled && download.Status() == AsyncOperationStatus::Succeeded;
            if (!canceled && !succeeded) {
                lastError = download.OperationException();
            }
            // The download holds nothing once it ended; an abandoned one stops here.
            _store->Release(download);
            if (canceled || succeeded) {
                break;
            }
            --attempts;
        }
        if (canceled) {
            Report(progress, 1.0f);
            throw AssetServiceLoadCanceledException(ServiceMessages::LoadCanceled(key));
        }
        // A label asked for no attempt (RetryCount 0) is passed over: nothing failed.
        if (!succeeded && option.RetryCount > 0) {
            throw AssetsServiceRetryException(
                ServiceMessages::Of(": Group " + key + " was not downloaded (" + std::to_string(made) +
                                    (made == 1 ? " attempt" : " attempts") +
                                    (attempts > 0 ? ", deadline passed)." : ").")),
                lastError);
        }
        Report(progress, share);
    }
    Report(progress, 1.0f);
}

Task<bool> KeyedAssetsService::TryPreloadGroupsAsync(std::vector<std::shared_ptr<IGroupLoadData>> groups,
                                                     LoadBundleOption option, ProgressSink progress,
                                                     Engine::CancellationToken token) {
    auto self = weak_from_this().lock();
    if (!CheckInitialParam(groups, option, false)) {
        co_return false;
    }
    for (const auto& group : groups) {
        if (!group || !IsGroupExist(*group)) {
            co_return false;
        }
    }
    bool failed = false;
    try {
        co_await PreloadGroupsAsync(std::move(groups), option, std::move(progress), std::move(token));
    } catch (...) {
        failed = true;
    }
    co_return !failed;
}

}  // namespace KalvoraGames::AssetService
