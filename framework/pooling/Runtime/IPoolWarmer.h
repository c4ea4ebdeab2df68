#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Tasks/Task.h"
#include "foundation/Base/Runtime/Progress/IProgress.h"
#include "framework/pooling/Runtime/PoolInfo.h"
#include "framework/pooling/Runtime/PoolWarmingParameters.h"

namespace KalvoraGames::Pooling {

// An optional sink of progress values 0..1 (null: no reports).
using PoolProgressSink = std::shared_ptr<Base::IProgress<float>>;

// Prepares a pool ahead of use and trims it afterwards.
class IPoolWarmer {
public:
    virtual ~IPoolWarmer() = default;

    virtual Pooling::PoolInfo PoolInfo() const = 0;
    // Creates instances until each key has the wanted number idle, over several frames.
    virtual Engine::Task<> PreWarmPoolAsync(const PoolWarmingParameters& parameters,
                                            PoolProgressSink progress = nullptr) = 0;
    // Caches the prototypes of the keys without creating instances.
    virtual Engine::Task<> CacheAssetPrototypesAsync(std::vector<std::string> assetKeys,
                                                     PoolProgressSink progress = nullptr) = 0;
    // Destroys up to the given number of idle instances per key.
    virtual void ReleasePool(const PoolWarmingParameters& parameters) = 0;
    // Destroys every idle instance of the keys (nullopt: of every key).
    virtual void ReleasePool(std::optional<std::vector<std::string>> keys) = 0;
};

}  // namespace KalvoraGames::Pooling
