#pragma once

#include <memory>

#include "engine/Scene/SceneObject.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"

namespace KalvoraGames::Zelvane {

// A pooled object handed out by a pool wrapper; disposing it gives the object back.
class IPoolObjectHandler : public virtual KalvoraGames::IDisposable {
public:
    virtual std::shared_ptr<Engine::SceneObject> SceneObject() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace KalvoraGames::Zelvane
