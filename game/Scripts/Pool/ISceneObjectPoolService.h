#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tasks/Task.h"
#include "foundation/Base/Runtime/Progress/IProgress.h"
#include "framework/pooling/Runtime/EReturnToPoolResult.h"

namespace KalvoraGames::Zelvane {

// The game's access to the world-object pool. A handed-out object is placed under the
// given parent (keeping its world pose), or at the root of the active scene when the
// parent is null; while the application quits it stays under the pool's stash. Pool
// failures (not ready, prototype not cached) reach the caller unchanged.
class ISceneObjectPoolService {
public:
    virtual ~ISceneObjectPoolService() = default;

    // The prototype must be cached; the local pose is not changed.
    virtual std::shared_ptr<Engine::SceneObject> Get(const std::string& key, Engine::Transform* parent) = 0;
    // Fetches the prototype when needed; local pose zero and identity.
    virtual Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(const std::string& key,
                                                                        Engine::Transform* parent) = 0;
    // Get, then the given local pose.
    virtual std::shared_ptr<Engine::SceneObject> Get(const std::string& key, const Engine::Vector3& position,
                                                     const Engine::Quaternion& rotation,
                                                     Engine::Transform* parent) = 0;
    // GetAsync, then the given local pose.
    virtual Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(const std::string& key,
                                                                        const Engine::Vector3& position,
                                                                        const Engine::Quaternion& rotation,
                                                                        Engine::Transform* parent) = 0;
    virtual Engine::Task<> CacheAssetPrototypesAsync(
        const std::vector<std::string>& keys,
        std::shared_ptr<KalvoraGames::Base::IProgress<float>> progress) = 0;
    // The cached prototype of the key.
    virtual std::shared_ptr<Engine::SceneObject> GetTemplate(const std::string& key) = 0;
    virtual Pooling::EReturnToPoolResult TryReturnToPool(
        const std::shared_ptr<Engine::SceneObject>& object) = 0;

    // The first T on the object (null when it has none), at local zero and identity.
    template <class T>
    T* Get(const std::string& key, Engine::Transform* parent) {
        return Get<T>(key, Engine::Vector3::zero(), Engine::Quaternion::identity(), parent);
    }
    template <class T>
    T* Get(const std::string& key, const Engine::Vector3& position, const Engine::Quaternion& rotation,
           Engine::Transform* parent) {
        auto object = Get(key, position, rotation, parent);
        return object == nullptr ? nullptr : object->GetComponent<T>();
    }
    template <class T>
    Engine::Task<T*> GetAsync(const std::string& key, Engine::Transform* parent) {
        return GetAsync<T>(key, Engine::Vector3::zero(), Engine::Quaternion::identity(), parent);
    }
    template <class T>
    Engine::Task<T*> GetAsync(std::string key, Engine::Vector3 position, Engine::Quaternion rotation,
                              Engine::Transform* parent) {
        auto object = co_await GetAsync(key, position, rotation, parent);
        co_return object == nullptr ? nullptr : object->template GetComponent<T>();
    }
};

}  // namespace KalvoraGames::Zelvane
