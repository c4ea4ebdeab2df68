#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "framework/pooling/Runtime/IPool.h"
#include "framework/pooling/Runtime/IPrototypeProvider.h"
#include "framework/pooling/Runtime/ISceneObjectFactory.h"

namespace KalvoraGames::Pooling {

// Reusable scene objects by key: per key a cached prototype, a stack of idle instances parked
// under the inactive stash root, and a record of every instance handed out.
//
// States: Ready; Busy for the whole of a pre-warm or prototype caching (their awaits
// included); Disposed for good. Pre-warm, caching, releases and Dispose are refused
// (PoolInvalidAccess) unless Ready. Get, GetAsync and TryReturnToPool are served while Busy
// too, so nothing handed out or given back during a warm-up is stranded; only Disposed
// refuses them.
//
// Once the application is quitting, returned instances are left where they are and a
// running pre-warm stops creating instances and ends.
//
// Main thread only.
class SceneObjectsPool : public IPool<Engine::SceneObject>,
                         public std::enable_shared_from_this<SceneObjectsPool> {
public:
    enum class EState : std::uint8_t { Ready = 0, Busy = 1, Disposed = 2 };
    enum class ETrackStatus { Get = 0, Return = 1 };
    // Wall-clock time in whole milliseconds, for the pre-warm's frame budget.
    using Clock = std::function<std::int64_t()>;

    static constexpr int Capacity = 16;

    // Deactivates the stash root's object. `clock` defaults to UTC milliseconds.
    SceneObjectsPool(std::shared_ptr<IPrototypeProvider<Engine::SceneObject>> prototypeProvider,
                     std::shared_ptr<ISceneObjectFactory> sceneObjectFactory, Engine::Transform& stashRoot,
                     Clock clock = nullptr);
    ~SceneObjectsPool() override;
    SceneObjectsPool(const SceneObjectsPool&) = delete;
    SceneObjectsPool& operator=(const SceneObjectsPool&) = delete;

    Pooling::PoolInfo PoolInfo() const override;
    Engine::Task<> PreWarmPoolAsync(const PoolWarmingParameters& parameters,
                                    PoolProgressSink progress = nullptr) override;
    Engine::Task<> CacheAssetPrototypesAsync(std::vector<std::string> assetKeys,
                                             PoolProgressSink progress = nullptr) override;
    void ReleasePool(const PoolWarmingParameters& parameters) override;
    void ReleasePool(std::optional<std::vector<std::string>> keys) override;

    std::shared_ptr<Engine::SceneObject> GetAssetPrototype(const std::string& key) override;
    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(std::string key) override;
    std::shared_ptr<Engine::SceneObject> Get(const std::string& key) override;
    EReturnToPoolResult TryReturnToPool(const std::shared_ptr<Engine::SceneObject>& instance) override;

    // Releases every idle instance and forgets the keys; a second call throws PoolInvalidAccess.
    void Dispose() override;

    EState State() const noexcept { return _state; }
    bool IsQuitting() const noexcept { return _isQuitting; }

private:
    struct TrackedObject {
        std::shared_ptr<Engine::SceneObject> instance;
        std::string key;
        std::uint64_t order = 0;
    };
    using Stack = std::vector<std::shared_ptr<Engine::SceneObject>>;

    static const char* StateName(EState state);
    void CheckState(bool allowBusy) const;
    void HandleOnQuitting() { _isQuitting = true; }
    Engine::Task<> PreWarmRoutine(PoolWarmingParameters parameters, PoolProgressSink progress);
    Engine::Task<std::shared_ptr<Engine::SceneObject>> FetchPrototypeAsync(std::string key);
    std::shared_ptr<Engine::SceneObject> CachedPrototype(const std::string& key) const;
    std::shared_ptr<Engine::SceneObject> PopIdle(const std::string& key);
    std::shared_ptr<Engine::SceneObject> Track(std::shared_ptr<Engine::SceneObject> instance,
                                               const std::string& key);
    void ChangeInstanceTracking(const std::shared_ptr<Engine::SceneObject>& instance, const std::string& key,
                                ETrackStatus status);
    void AddToPool(const std::string& key, const std::shared_ptr<Engine::SceneObject>& instance);
    Stack& StackOf(const std::string& key);
    std::size_t IdleCount(const std::string& key) const;
    std::int32_t HandedOutCount(const std::string& key) const;
    void HandlePoolReleased(const std::string& key);
    Engine::Transform* StashRoot() const { return _stashRoot.Get(); }

    std::shared_ptr<IPrototypeProvider<Engine::SceneObject>> _prototypeProvider;
    std::shared_ptr<ISceneObjectFactory> _sceneObjectFactory;
    Engine::Ref<Engine::Transform> _stashRoot;
    Clock _clock;
    std::unordered_map<std::string, Stack> _stacks;
    std::vector<std::string> _stackOrder;
    std::unordered_map<std::string, std::shared_ptr<Engine::SceneObject>> _templatePrototypes;
    std::unordered_map<const Engine::SceneObject*, TrackedObject> _trackedObjects;
    std::unordered_map<std::string, std::int32_t> _trackedObjectKeys;
    std::uint64_t _nextTrackOrder = 0;
    EState _state = EState::Ready;
    bool _isQuitting = false;
    std::uint64_t _quittingHandle = 0;
};

}  // namespace KalvoraGames::Pooling
