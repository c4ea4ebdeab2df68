/*
 * Declares a keyed front to a shared SceneObjectsPool: callers get an object by string key, with a
 * parent alone or with a position and rotation as well, and give it back through TryReturnToPool.
 * Each kind of get comes in a direct form and in a Task form. Templates can be cached beforehand
 * with CacheAssetPrototypesAsync, which is what lets code such as RenderTexturePreview::Initialize
 * use the direct form. Beside the pool, the class itself keeps just the quitting flag and the
 * handle of its notification.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"

namespace KalvoraGames::Zelvane {

// The game's pool service over the world-object pool (application scope). Once the
// application is quitting it stops re-parenting handed-out objects.
class SceneObjectPoolService final : public ISceneObjectPoolService,
                                     public virtual KalvoraGames::IDisposable {
public:
    // The pool is held by shared ownership, so it may outlive this service.
    explicit SceneObjectPoolService(std::shared_ptr<Pooling::SceneObjectsPool> pool);
    ~SceneObjectPoolService() override;

    std::shared_ptr<Engine::SceneObject> Get(const std::string& key, Engine::Transform* parent) override;
    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(const std::string& key,
                                                                Engine::Transform* parent) override;
    std::shared_ptr<Engine::SceneObject> Get(const std::string& key, const Engine::Vector3& position,
                                             const Engine::Quaternion& rotation,
                                             Engine::Transform* parent) override;
    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsync(const std::string& key,
                                                                const Engine::Vector3& position,
                                                                const Engine::Quaternion& rotation,
                                                                Engine::Transform* parent) override;
    Engine::Task<> CacheAssetPrototypesAsync(
        const std::vector<std::string>& keys,
        std::shared_ptr<KalvoraGames::Base::IProgress<float>> progress) override;
    std::shared_ptr<Engine::SceneObject> GetTemplate(const std::string& key) override;
    // Takes the object's shared pointer, so code that holds only a component first has to fetch
    // its owner, as RenderTexturePreview::Dispose does.
    Pooling::EReturnToPoolResult TryReturnToPool(const std::shared_ptr<Engine::SceneObject>& object) override;

    using ISceneObjectPoolService::Get;
    using ISceneObjectPoolService::GetAsync;

    bool IsQuitting() const { return _isQuitting; }
    // Leaves the quitting notification; the pool itself is not disposed.
    void Dispose() override;

private:
    // Under the parent keeping the world pose, or into the active scene for a null parent.
    void Place(Engine::SceneObject& object, Engine::Transform* parent);
    void SetParentSafe(Engine::SceneObject* object, Engine::Transform* parent);
    // Key and pose come by value here, unlike in the public overloads: a suspended task may
    // outlast the caller's arguments, and references to them would dangle.
    Engine::Task<std::shared_ptr<Engine::SceneObject>> GetAsyncCore(std::string key, Engine::Vector3 position,
                                                                    Engine::Quaternion rotation,
                                                                    Engine::Transform* parent);

    std::shared_ptr<Pooling::SceneObjectsPool> _pool;
    bool _isQuitting = false;
    // Kept so that Dispose can leave the quitting notification.
    std::uint64_t _quittingHandle = 0;
};

}  // namespace KalvoraGames::Zelvane
