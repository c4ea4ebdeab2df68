#include "engine/Scene/AsyncOperation.h"

#include <utility>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneWorld.h"

namespace Engine {

void AsyncOperation::AddCompletedHandler(Handler handler) {
    if (!handler) {
        return;
    }
    if (_isDone) {
        SceneWorld::Guarded([&] { handler(*this); });
        return;
    }
    _handlers.push_back(std::move(handler));
}

void AsyncOperation::Complete(std::shared_ptr<Scene> scene, std::exception_ptr error) {
    _scene = std::move(scene);
    _error = std::move(error);
    _progress = 1.0f;
    _isDone = true;
    auto handlers = std::move(_handlers);
    _handlers.clear();
    for (auto& handler : handlers) {
        SceneWorld::Guarded([&] { handler(*this); });
    }
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (auto waiter : waiters) {
        waiter.resume();
    }
}

void AsyncOperation::Abandon() noexcept {
    if (_isDone) {
        return;
    }
    _isDone = true;
    _handlers.clear();
    // A waiting frame usually holds this operation too (the awaited temporary), so the
    // waiters leave this object before the first one is destroyed.
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (auto waiter : waiters) {
        waiter.destroy();
    }
}

}  // namespace Engine
