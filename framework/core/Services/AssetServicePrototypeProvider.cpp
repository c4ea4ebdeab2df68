/*
 * Serves prototypes from a map by key and asks the asset service only on a miss. A key is cached
 * once its load has succeeded, so after a failure, or after Release, the next Get loads again.
 */
#include "framework/core/Services/AssetServicePrototypeProvider.h"

#include <fmt/format.h>

#include "engine/Core/Exception.h"
#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Core {

AssetServicePrototypeProvider::AssetServicePrototypeProvider(
    std::shared_ptr<AssetService::IAssetsService> assetsService)
    : _assetsService(std::move(assetsService)) {
    if (!_assetsService) {
        throw Engine::ArgumentException(
            "AssetServicePrototypeProvider: no asset service (Parameter 'assetsService')");
    }
}

Engine::Task<std::shared_ptr<Engine::SceneObject>> AssetServicePrototypeProvider::Get(std::string key) {
    // Keeps the provider alive while the coroutine is suspended, since the map is written after
    // the await.
    auto self = weak_from_this().lock();
    if (auto it = _prototypes.find(key); it != _prototypes.end()) {
        co_return it->second;
    }
    std::shared_ptr<Engine::SceneObject> prototype;
    std::exception_ptr argumentError;
    try {
        prototype =
            co_await _assetsService->LoadAssetAsync<Engine::SceneObject>(AssetService::AssetData(key));
        // Two overlapping calls for one key can both miss and load; the later result replaces the
        // earlier.
        _prototypes.insert_or_assign(key, prototype);
    } catch (const Engine::ArgumentException&) {
        // Other exception types leave the coroutine unlogged.
        argumentError = std::current_exception();
    }
    if (argumentError) {
        Base::Log::Error(fmt::format("key '{0}' not found", key));
        std::rethrow_exception(argumentError);
    }
    co_return prototype;
}

void AssetServicePrototypeProvider::Release(const std::string& key) {
    _prototypes.erase(key);
}

}  // namespace KalvoraGames::Core
