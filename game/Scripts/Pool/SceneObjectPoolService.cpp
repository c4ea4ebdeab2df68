/*
 * Hands out objects from the shared pool and puts them where the caller wants them. Each hand-out
 * takes an object from the pool, then Place sets its parent or scene, and the variants with a pose
 * write it last. A quitting flag, set by an application callback, stops all reparenting from then
 * on. Caching, templates and returns go straight to the pool.
 */
#include "game/Scripts/Pool/SceneObjectPoolService.h"

#include "engine/Loop/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"

namespace KalvoraGames::Zelvane {

SceneObjectPoolService::SceneObjectPoolService(std::shared_ptr<Pooling::SceneObjectsPool> pool)
    : _pool(std::move(pool)) {
    // The callback captures this, so Dispose must remove it before the service goes away.
    _quittingHandle = Engine::Application::AddQuitting([this] { _isQuitting = true; });
}

SceneObjectPoolService::~SceneObjectPoolService() {
    Dispose();
}

void SceneObjectPoolService::Dispose() {
    // Zero marks the callback as removed, so an explicit Dispose followed by the destructor
    // removes it once.
    if (_quittingHandle != 0) {
        Engine::Application::RemoveQuitting(_quittingHandle);
        _quittingHandle = 0;
    }
}

void SceneObjectPoolService::SetParentSafe(Engine::SceneObject* object, Engine::Transform* parent) {
    if (object == nullptr || object->IsDestroyed() || _isQuitting) {
        return;
    }
    // True keeps the world pose, so the local pose is recomputed: with no rotation or scaling, an
    // object at world x 2 under a parent at x 5 gets local x -3.
    object->transform().SetParent(parent, true);
}

void SceneObjectPoolService::Place(Engine::SceneObject& object, Engine::Transform* parent) {
    if (parent != nullptr) {
        SetParentSafe(&object, parent);
        return;
    }
    // Detaches the object first, so it is a root when it moves to the active scene.
    SetParentSafe(&object, nullptr);
    if (_isQuitting) {
        return;
    }
    if (Engine::Scene* scene = Engine::SceneManager::GetActiveScene()) {
        Engine::SceneManager::MoveGameObjectToScene(object, *scene);
    }
}

std::shared_ptr<Engine::SceneObject> SceneObjectPoolService::Get(const std::string& key,
                                                                 Engine::Transform* parent) {
    auto object = _pool->Get(key);
    if (object != nullptr) {
        Place(*object, parent);
    }
    return object;
}

std::shared_ptr<Engine::SceneObject> SceneObjectPoolService::Get(const std::string& key,
                                                                 const Engine::Vector3& position,
                                                                 const Engine::Quaternion& rotation,
                                                                 Engine::Transform* parent) {
    auto object = Get(key, parent);
    if (object != nullptr) {
        // Written after placement, because reparenting would otherwise change these local values.
        object->transform().SetLocalPositionAndRotation(position, rotation);
    }
    return object;
}

Engine::Task<std::shared_ptr<Engine::SceneObject>> SceneObjectPoolService::GetAsync(
    const std::string& key, Engine::Transform* parent) {
    return GetAsyncCore(key, Engine::Vector3::zero(), Engine::Quaternion::identity(), parent);
}

Engine::Task<std::shared_ptr<Engine::SceneObject>> SceneObjectPoolService::GetAsync(
    const std::string& key, const Engine::Vector3& position, const Engine::Quaternion& rotation,
    Engine::Transform* parent) {
    return GetAsyncCore(key, position, rotation, parent);
}

// Takes its arguments by value, because the GetAsync overloads return the task at once and their
// reference arguments may be gone when it resumes.
Engine::Task<std::shared_ptr<Engine::SceneObject>> SceneObjectPoolService::GetAsyncCore(
    std::string key, Engine::Vector3 position, Engine::Quaternion rotation, Engine::Transform* parent) {
    // This copy keeps the pool alive across the await. The service itself must also still exist on
    // resumption, since Place reads its quitting flag.
    auto pool = _pool;
    auto object = co_await pool->GetAsync(key);
    if (object != nullptr) {
        Place(*object, parent);
        object->transform().SetLocalPositionAndRotation(position, rotation);
    }
    co_return object;
}

Engine::Task<> SceneObjectPoolService::CacheAssetPrototypesAsync(
    const std::vector<std::string>& keys, std::shared_ptr<KalvoraGames::Base::IProgress<float>> progress) {
    return _pool->CacheAssetPrototypesAsync(keys, std::move(progress));
}

std::shared_ptr<Engine::SceneObject> SceneObjectPoolService::GetTemplate(const std::string& key) {
    return _pool->GetAssetPrototype(key);
}

Pooling::EReturnToPoolResult SceneObjectPoolService::TryReturnToPool(
    const std::shared_ptr<Engine::SceneObject>& object) {
    return _pool->TryReturnToPool(object);
}

}  // namespace KalvoraGames::Zelvane
