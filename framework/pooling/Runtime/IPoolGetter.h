#pragma once

#include <memory>
#include <string>

#include "engine/Tasks/Task.h"
#include "framework/pooling/Runtime/EReturnToPoolResult.h"

namespace KalvoraGames::Pooling {

// Hands out pooled instances by key and takes them back.
template <class TAsset>
class IPoolGetter {
public:
    virtual ~IPoolGetter() = default;

    // The cached prototype; throws PoolPrototypeNotCachedException when none is cached.
    virtual std::shared_ptr<TAsset> GetAssetPrototype(const std::string& key) = 0;
    // An idle instance, or a new clone of the prototype (fetched first when not cached).
    virtual Engine::Task<std::shared_ptr<TAsset>> GetAsync(std::string key) = 0;
    // An idle instance, or a new clone of the cached prototype.
    virtual std::shared_ptr<TAsset> Get(const std::string& key) = 0;
    virtual EReturnToPoolResult TryReturnToPool(const std::shared_ptr<TAsset>& instance) = 0;
};

}  // namespace KalvoraGames::Pooling
