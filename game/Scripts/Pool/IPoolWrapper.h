/*
 * Declares how callers obtain pooled objects as handlers, either at once or through a task, and
 * how a handler gives its object back.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Scene/Transform.h"
#include "engine/Tasks/Task.h"
#include "game/Scripts/Pool/IPoolObjectHandler.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"

namespace KalvoraGames::Zelvane {

// Hands out pooled objects wrapped in handlers with create and release hooks.
class IPoolWrapper {
public:
    virtual ~IPoolWrapper() = default;
    virtual ISceneObjectPoolService& PoolService() const = 0;
    virtual std::shared_ptr<IPoolObjectHandler> Get(const std::string& key, Engine::Transform* parent) = 0;
    virtual Engine::Task<std::shared_ptr<IPoolObjectHandler>> GetAsync(std::string key,
                                                                       Engine::Transform* parent) = 0;
    // BasePoolObjectHandler::Dispose passes itself here after its release hook, while it still
    // holds the object.
    virtual void Release(IPoolObjectHandler* handler) = 0;
};

}  // namespace KalvoraGames::Zelvane
