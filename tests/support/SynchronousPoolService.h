/*
 * Reduces a pool service to one function that a fake has to write, the get by key and parent. The
 * posed get calls it and then sets the pose, and the asynchronous gets return the result of the
 * matching synchronous one without waiting for a frame.
 */
#pragma once

#include <memory>
#include <string>

#include "game/Scripts/Pool/ISceneObjectPoolService.h"

namespace Testing {

// Base of pool-service fakes that hand objects out at once: a fake gives Get(key, parent),
// and the posed and asynchronous gets are built on it.
class SynchronousPoolService : public KalvoraGames::Zelvane::ISceneObjectPoolService {
public:
    using KalvoraGames::Zelvane::ISceneObjectPoolService::Get;
    using KalvoraGames::Zelvane::ISceneObjectPoolService::GetAsync;

    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(const std::string& key,
                                                                Engine::Transform* parent) override {
        co_return Get(key, parent);
    }
    std::shared_ptr<Engine::SceneObject> Get(const std::string& key, const Engine::Vector3& position,
                                             const Engine::Quaternion& rotation,
                                             Engine::Transform* parent) override {
        // Resolves to the fake's own get, which must not return null because the object is used at
        // once. The pose is local, so under a parent it is relative to that parent.
        auto object = Get(key, parent);
        object->transform().SetLocalPositionAndRotation(position, rotation);
        return object;
    }
    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(const std::string& key,
                                                                const Engine::Vector3& position,
                                                                const Engine::Quaternion& rotation,
                                                                Engine::Transform* parent) override {
        co_return Get(key, position, rotation, parent);
    }
};

}  // namespace Testing
