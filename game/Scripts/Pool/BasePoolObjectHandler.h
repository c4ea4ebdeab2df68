#pragma once

#include <memory>

#include "game/Scripts/Pool/IPoolObjectHandler.h"
#include "game/Scripts/Pool/IPoolWrapper.h"

namespace KalvoraGames::Zelvane {

// A handler made fresh for each hand-out: created, initialised (OnCreate once), disposed
// (OnRelease, the object back to the pool, references dropped).
class BasePoolObjectHandler : public IPoolObjectHandler {
public:
    BasePoolObjectHandler(std::shared_ptr<Engine::SceneObject> sceneObject, IPoolWrapper* pool)
        : _sceneObject(std::move(sceneObject)), _pool(pool) {}

    std::shared_ptr<Engine::SceneObject> SceneObject() const override { return _sceneObject; }
    void Initialize() override;
    void Dispose() override;

protected:
    virtual void OnCreate() = 0;
    virtual void OnRelease() = 0;

private:
    std::shared_ptr<Engine::SceneObject> _sceneObject;
    IPoolWrapper* _pool;
    bool _isInitialized = false;
};

}  // namespace KalvoraGames::Zelvane
