/*
 * Keeps idle scene objects in a last-in, first-out stack per key and clones a cached prototype
 * when a stack has nothing usable. An instance moves between its stack and the handed-out records:
 * Get and GetAsync pop or clone it and then record it, while TryReturnToPool drops the record and
 * pushes it back. Pre-warming fills the stacks over several frames, through the same prototype
 * fetch as GetAsync. Releasing destroys idle instances and forgets a key once nothing of it is
 * handed out. The stacks and their order list must change together, as must the handed-out records
 * and the per-key counts.
 */
#include "framework/pooling/Runtime/SceneObjectsPool.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/Core/Exception.h"
#include "engine/Loop/Application.h"
#include "engine/Tasks/Waits.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "framework/pooling/Runtime/Exceptions/PoolInvalidAccess.h"
#include "framework/pooling/Runtime/Exceptions/PoolPrototypeNotCachedException.h"
#include "framework/pooling/Runtime/Exceptions/PoolPrototypeProviderException.h"
#include "framework/pooling/Runtime/Exceptions/PoolReleasingException.h"
#include "framework/pooling/Runtime/Exceptions/PoolWarmingException.h"

namespace KalvoraGames::Pooling {

using Base::Log;
using Engine::SceneObject;

namespace {

std::int64_t UtcMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A scene object can be destroyed while shared pointers to it remain, so a non-null pointer alone
// does not make it usable.
bool IsAlive(const std::shared_ptr<SceneObject>& object) {
    return object && !object->IsDestroyed();
}

}  // namespace

SceneObjectsPool::SceneObjectsPool(std::shared_ptr<IPrototypeProvider<SceneObject>> prototypeProvider,
                                   std::shared_ptr<ISceneObjectFactory> sceneObjectFactory,
                                   Engine::Transform& stashRoot, Clock clock)
    : _prototypeProvider(std::move(prototypeProvider)),
      _sceneObjectFactory(std::move(sceneObjectFactory)),
      _stashRoot(Engine::MakeRef(&stashRoot)),
      _clock(clock ? std::move(clock) : Clock(UtcMilliseconds)) {
    // A constructor that throws never runs its destructor, so this check must come before the
    // quitting handler that captures this is registered.
    if (!_prototypeProvider || !_sceneObjectFactory) {
        throw Engine::ArgumentException(
            "SceneObjectsPool: a prototype provider and a scene object factory are needed");
    }
    // Capacity only sizes the tables up front; they can grow beyond 16 entries.
    _stacks.reserve(Capacity);
    _templatePrototypes.reserve(Capacity);
    _trackedObjects.reserve(Capacity);
    stashRoot.sceneObject().SetActive(false);
    _quittingHandle = Engine::Application::AddQuitting([this] { HandleOnQuitting(); });
}

SceneObjectsPool::~SceneObjectsPool() {
    // The handler captures this and must not outlive the pool. A handle of 0 means Dispose has
    // already removed it.
    if (_quittingHandle != 0) {
        Engine::Application::RemoveQuitting(_quittingHandle);
    }
}

const char* SceneObjectsPool::StateName(EState state) {
    switch (state) {
        case EState::Ready:
            return "Ready";
        case EState::Busy:
            return "Busy";
        case EState::Disposed:
            return "Disposed";
    }
    return "Unknown";
}

// Hand-outs and returns pass true, so they work during a warm-up. Releases and Dispose pass false,
// because they could erase a stack the warm-up is still filling.
void SceneObjectsPool::CheckState(bool allowBusy) const {
    if (_state == EState::Ready || (allowBusy && _state == EState::Busy)) {
        return;
    }
    throw PoolInvalidAccess(StateName(_state));
}

// ---- statistics ----

Pooling::PoolInfo SceneObjectsPool::PoolInfo() const {
    Pooling::PoolInfo info;
    for (const auto& key : _stackOrder) {
        // The lookup relies on each ordered key having a stack. The size also counts instances
        // that were destroyed while idle, until PopIdle or a release drops them.
        info.AvailableObjectsStatistic.emplace_back(key, static_cast<std::int32_t>(_stacks.at(key).size()));
    }
    // The hash map has no useful order, so the records are sorted by hand-out number first.
    // Hand-outs of a, b, a give a with 2, then b with 1.
    std::map<std::uint64_t, const TrackedObject*> byOrder;
    for (const auto& [object, tracked] : _trackedObjects) {
        byOrder.emplace(tracked.order, &tracked);
    }
    for (const auto& [order, tracked] : byOrder) {
        auto it = std::find_if(info.TrackedObjectsStatistic.begin(), info.TrackedObjectsStatistic.end(),
                               [&](const KeyCapacityPair& pair) { return pair.Key == tracked->key; });
        if (it == info.TrackedObjectsStatistic.end()) {
            info.TrackedObjectsStatistic.emplace_back(tracked->key, 1);
        } else {
            ++it->Capacity;
        }
    }
    return info;
}

// ---- handing out and taking back ----

std::shared_ptr<SceneObject> SceneObjectsPool::CachedPrototype(const std::string& key) const {
    auto it = _templatePrototypes.find(key);
    // A destroyed prototype counts as not cached, which lets FetchPrototypeAsync fetch and store a
    // new one.
    return it != _templatePrototypes.end() && IsAlive(it->second) ? it->second : nullptr;
}

std::shared_ptr<SceneObject> SceneObjectsPool::GetAssetPrototype(const std::string& key) {
    CheckState(true);
    auto prototype = CachedPrototype(key);
    if (!prototype) {
        throw PoolPrototypeNotCachedException(key);
    }
    return prototype;
}

std::shared_ptr<SceneObject> SceneObjectsPool::PopIdle(const std::string& key) {
    auto it = _stacks.find(key);
    if (it == _stacks.end()) {
        return nullptr;
    }
    // Instances destroyed behind the pool's back (their scene went away) are dropped.
    while (!it->second.empty()) {
        // Taken from the back, so the instance returned last is handed out first.
        auto instance = std::move(it->second.back());
        it->second.pop_back();
        if (IsAlive(instance)) {
            return instance;
        }
    }
    return nullptr;
}

std::shared_ptr<SceneObject> SceneObjectsPool::Track(std::shared_ptr<SceneObject> instance,
                                                     const std::string& key) {
    ChangeInstanceTracking(instance, key, ETrackStatus::Get);
    return instance;
}

std::shared_ptr<SceneObject> SceneObjectsPool::Get(const std::string& key) {
    CheckState(true);
    auto instance = PopIdle(key);
    if (!instance) {
        // Throws when no live prototype is cached, before anything is created or recorded.
        // GetAsync is the variant that fetches instead.
        auto prototype = GetAssetPrototype(key);
        instance = _sceneObjectFactory->Instantiate(*prototype, StashRoot());
    }
    return Track(std::move(instance), key);
}

Engine::Task<std::shared_ptr<SceneObject>> SceneObjectsPool::GetAsync(std::string key) {
    // Holds the pool alive across the await when a shared pointer owns it; otherwise the lock
    // yields null and the caller must keep it alive.
    auto self = weak_from_this().lock();
    CheckState(true);
    auto instance = PopIdle(key);
    if (!instance) {
        auto prototype = co_await FetchPrototypeAsync(key);
        CheckState(true);  // disposed while the prototype was fetched
        instance = _sceneObjectFactory->Instantiate(*prototype, StashRoot());
    }
    co_return Track(std::move(instance), key);
}

EReturnToPoolResult SceneObjectsPool::TryReturnToPool(const std::shared_ptr<SceneObject>& instance) {
    CheckState(true);
    if (!instance) {
        return EReturnToPoolResult::FailedPoolIsNotOwner;
    }
    auto it = _trackedObjects.find(instance.get());
    if (it == _trackedObjects.end()) {
        return EReturnToPoolResult::FailedPoolIsNotOwner;
    }
    // Copied because the next call erases the record that holds the key.
    std::string key = it->second.key;
    ChangeInstanceTracking(instance, key, ETrackStatus::Return);
    // An instance destroyed while handed out is only struck from the records; the result is still
    // Ok.
    if (IsAlive(instance)) {
        AddToPool(key, instance);
    }
    return EReturnToPoolResult::Ok;
}

void SceneObjectsPool::ChangeInstanceTracking(const std::shared_ptr<SceneObject>& instance,
                                              const std::string& key, ETrackStatus status) {
    std::int32_t delta = 0;
    if (status == ETrackStatus::Get) {
        // Records are keyed by address. The shared pointer inside the record keeps the object's
        // memory, so the address cannot be reused while it is tracked.
        auto [it, added] =
            _trackedObjects.try_emplace(instance.get(), TrackedObject{instance, key, _nextTrackOrder});
        // Throws before the order number and the count change, so the existing record and its
        // key's count stay as they were.
        if (!added) {
            throw Engine::InvalidOperationException("SceneObjectsPool: the instance '" + instance->name() +
                                                    "' is already handed out");
        }
        ++_nextTrackOrder;
        delta = 1;
    } else {
        _trackedObjects.erase(instance.get());
        delta = -1;
    }
    // A first hand-out of a key starts its count at 1; with 2 already out, a Get stores 3 and a
    // Return stores 1. The entry stays at 0 when the last one comes back.
    std::int32_t count = delta;
    if (auto it = _trackedObjectKeys.find(key); it != _trackedObjectKeys.end()) {
        count = it->second + delta;
        if (count < 0) {
            Log::Error("incorrect tracked object keys removing");
        }
    } else if (status == ETrackStatus::Return) {
        Log::Error("incorrect tracked object keys removing");
    }
    _trackedObjectKeys[key] = count;
}

SceneObjectsPool::Stack& SceneObjectsPool::StackOf(const std::string& key) {
    // New stacks are made only here, which keeps the order list free of duplicates and in step
    // with the map.
    auto [it, added] = _stacks.try_emplace(key);
    if (added) {
        _stackOrder.push_back(key);
    }
    return it->second;
}

void SceneObjectsPool::AddToPool(const std::string& key, const std::shared_ptr<SceneObject>& instance) {
    if (_isQuitting) {
        return;
    }
    instance->transform().SetParent(StashRoot(), true);
    // Adds a zero count for keys that have only been pre-warmed and leaves an existing count
    // alone.
    _trackedObjectKeys.try_emplace(key, 0);
    StackOf(key).push_back(instance);
}

std::size_t SceneObjectsPool::IdleCount(const std::string& key) const {
    auto it = _stacks.find(key);
    return it == _stacks.end() ? 0 : it->second.size();
}

std::int32_t SceneObjectsPool::HandedOutCount(const std::string& key) const {
    auto it = _trackedObjectKeys.find(key);
    return it == _trackedObjectKeys.end() ? 0 : it->second;
}

// ---- prototypes and warming ----

Engine::Task<std::shared_ptr<SceneObject>> SceneObjectsPool::FetchPrototypeAsync(std::string key) {
    if (auto cached = CachedPrototype(key)) {
        co_return cached;
    }
    auto fetched = co_await _prototypeProvider->Get(key);
    // Null and already destroyed results are both refused, so neither reaches the cache or the
    // factory.
    if (!IsAlive(fetched)) {
        throw PoolPrototypeProviderException(key, PoolException::EmptyInner());
    }
    // Another fetch of the key may have finished meanwhile; the first one cached stays.
    if (!CachedPrototype(key)) {
        _templatePrototypes.insert_or_assign(key, fetched);
    }
    co_return fetched;
}

Engine::Task<> SceneObjectsPool::PreWarmPoolAsync(const PoolWarmingParameters& parameters,
                                                  PoolProgressSink progress) {
    // A refused state is reported through the returned task, not thrown at the call.
    if (_state != EState::Ready) {
        return Engine::Task<>::FromException(std::make_exception_ptr(PoolInvalidAccess(StateName(_state))));
    }
    return PreWarmRoutine(parameters, std::move(progress));
}

Engine::Task<> SceneObjectsPool::CacheAssetPrototypesAsync(std::vector<std::string> assetKeys,
                                                           PoolProgressSink progress) {
    if (assetKeys.empty()) {
        return Engine::Task<>::CompletedTask();
    }
    PoolWarmingParameters parameters;
    for (const auto& key : assetKeys) {
        // A count of 0 makes the warm-up fetch the prototype and create nothing. Repeated keys add
        // 0 to 0, so they collapse into one entry.
        parameters.Add(key, 0);
    }
    return PreWarmPoolAsync(parameters, std::move(progress));
}

Engine::Task<> SceneObjectsPool::PreWarmRoutine(PoolWarmingParameters parameters, PoolProgressSink progress) {
    // Declared before the restore guard and therefore destroyed after it, so the guard still has a
    // live pool to write to.
    auto self = weak_from_this().lock();
    // Puts the pool back to Ready however the routine ends, also when a world reset
    // destroys it while it waits for a frame.
    struct RestoreReady {
        SceneObjectsPool& pool;
        ~RestoreReady() {
            if (pool._state == EState::Busy) {
                pool._state = EState::Ready;
            }
        }
    };
    _state = EState::Busy;
    RestoreReady restore{*this};

    std::string currentKey;
    std::exception_ptr failure;
    try {
        // Only missing instances count: wanting 5 with 2 idle adds 3, so each creation moves
        // progress by a third. A key with more idle than wanted adds 0, not a negative number.
        std::int64_t total = 0;
        for (const auto& pair : parameters) {
            total +=
                std::max<std::int64_t>(0, pair.Capacity - static_cast<std::int64_t>(IdleCount(pair.Key)));
        }
        const float step = total > 0 ? 1.0f / static_cast<float>(total) : 1.0f;
        float value = 0.0f;
        std::int64_t lastYield = _clock();

        for (const auto& pair : parameters) {
            if (_isQuitting) {
                break;
            }
            currentKey = pair.Key;
            // The stack is created even for a count of 0, because ReleasePool throws for a key
            // without one.
            if (!_stacks.contains(pair.Key)) {
                StackOf(pair.Key).reserve(static_cast<std::size_t>(std::max(0, pair.Capacity)));
            }
            auto prototype = co_await FetchPrototypeAsync(pair.Key);
            // Once quitting, instances are no longer stacked: stop rather than create forever.
            while (!_isQuitting &&
                   IdleCount(pair.Key) < static_cast<std::size_t>(std::max(0, pair.Capacity))) {
                auto instance = _sceneObjectFactory->Instantiate(*prototype, StashRoot());
                value += step;
                if (progress) {
                    // Gets served during the awaits can take idle instances, so more may be
                    // created than were counted at the start. The clamp keeps reports at 1 or
                    // below.
                    progress->Report(std::min(value, 1.0f));
                }
                AddToPool(pair.Key, instance);
                std::int64_t now = _clock();
                // Checked after each creation, so at least one instance is made between yields.
                // With a limit of 10 and a last yield at 1000, a reading of 1010 carries on and
                // 1011 waits for the next frame.
                if (now - lastYield > parameters.MaxMillisToYieldPreWarm) {
                    lastYield = now;
                    co_await Engine::Tasks::NextFrame();
                }
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Set before the throw and the last report, so a sink that receives the final 1 already sees a
    // Ready pool.
    _state = EState::Ready;
    if (failure) {
        throw PoolWarmingException(currentKey, failure);
    }
    if (progress) {
        progress->Report(1.0f);
    }
}

// ---- releasing ----

void SceneObjectsPool::ReleasePool(const PoolWarmingParameters& parameters) {
    CheckState(false);
    for (const auto& pair : parameters) {
        auto it = _stacks.find(pair.Key);
        // Entries are handled in order, so those before an unknown key have already been released
        // when this throws.
        if (it == _stacks.end()) {
            throw PoolReleasingException(pair.Key, PoolException::EmptyInner());
        }
        Stack& stack = it->second;
        // The number to keep: 5 idle with a count of 2 leaves 3. A count of 9 gives -4, and the
        // loop then stops at the empty stack.
        const auto target = static_cast<std::int64_t>(stack.size()) - pair.Capacity;
        while (static_cast<std::int64_t>(stack.size()) > target && !stack.empty()) {
            auto instance = std::move(stack.back());
            stack.pop_back();
            if (IsAlive(instance)) {
                _sceneObjectFactory->Destroy(*instance);
            }
        }
        // While instances are still out, the key keeps its stack and prototype, so they can be
        // returned and cloned again.
        if (stack.empty() && HandedOutCount(pair.Key) <= 0) {
            HandlePoolReleased(pair.Key);
        }
    }
}

void SceneObjectsPool::ReleasePool(std::optional<std::vector<std::string>> keys) {
    CheckState(false);
    // Works on its own list, since HandlePoolReleased erases from _stackOrder during the loop.
    std::vector<std::string> list = keys ? std::move(*keys) : _stackOrder;
    for (const auto& key : list) {
        auto it = _stacks.find(key);
        if (it == _stacks.end()) {
            throw PoolReleasingException(key);
        }
        // The stack is emptied before anything is destroyed, so it never lists an instance that
        // this loop is destroying.
        auto idle = std::move(it->second);
        it->second.clear();
        for (auto& instance : idle) {
            if (IsAlive(instance)) {
                _sceneObjectFactory->Destroy(*instance);
            }
        }
        if (HandedOutCount(key) <= 0) {
            HandlePoolReleased(key);
        }
    }
}

// Forgets the stack, its place in the order and the cached prototype, then tells the provider. A
// later Get of the key throws until its prototype is cached again.
void SceneObjectsPool::HandlePoolReleased(const std::string& key) {
    _stacks.erase(key);
    std::erase(_stackOrder, key);
    _templatePrototypes.erase(key);
    _prototypeProvider->Release(key);
}

void SceneObjectsPool::Dispose() {
    CheckState(false);
    // Must run while the state is still Ready, because ReleasePool checks it too. If releasing
    // throws, the pool is not marked Disposed.
    ReleasePool(std::optional<std::vector<std::string>>(_stackOrder));
    _state = EState::Disposed;
    if (_quittingHandle != 0) {
        Engine::Application::RemoveQuitting(_quittingHandle);
        _quittingHandle = 0;
    }
}

}  // namespace KalvoraGames::Pooling
