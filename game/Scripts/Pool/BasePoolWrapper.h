#pragma once

#include <memory>
#include <string>

#include "game/Scripts/Pool/IPoolWrapper.h"

namespace KalvoraGames::Zelvane {

// The shared part of pool wrappers: a subclass supplies the handler for each object.
// The wrapper must outlive its handlers.
class BasePoolWrapper : public IPoolWrapper {
public:
    explicit BasePoolWrapper(std::shared_ptr<ISceneObjectPoolService> poolService)
        : _poolService(std::move(poolService)) {}

    ISceneObjectPoolService& PoolService() const override { return *_poolService; }
    // The service's Get (local pose kept), then the handler, initialised.
    std::shared_ptr<IPoolObjectHandler> Get(const std::string& key, Engine::Transform* parent) override;
    // The service's GetAsync (local pose zero and identity), then the handler, initialised.
    Engine::Task<std::shared_ptr<IPoolObjectHandler>> GetAsync(std::string key,
                                                               Engine::Transform* parent) override;
    // Nothing for a null handler or one whose object is gone; otherwise the object goes
    // back to the pool.
    void Release(IPoolObjectHandler* handler) override;

protected:
    virtual std::shared_ptr<IPoolObjectHandler> GetHandler(
        std::shared_ptr<Engine::SceneObject> sceneObject) = 0;

private:
    std::shared_ptr<ISceneObjectPoolService> _poolService;
};

}  // namespace KalvoraGames::Zelvane
