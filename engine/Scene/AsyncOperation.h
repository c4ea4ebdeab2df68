#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Scene;
class SceneWorld;

// A scene load or unload in progress. It completes at the end of a later frame (step 8 of
// the frame loop), never inside the call that started it. Poll isDone(), add a completion
// handler, or co_await it from a task: `co_await *operation;` resumes at completion and
// rethrows the failure, if any.
class AsyncOperation {
public:
    using Handler = std::function<void(AsyncOperation&)>;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const noexcept { return _isDone; }
    // 0 when started, 1 when done.
    float progress() const noexcept { return _isDone ? 1.0f : _progress; }
    // Done, and it failed (the error was logged through the console).
    bool failed() const noexcept { return static_cast<bool>(_error); }
    const std::exception_ptr& error() const noexcept { return _error; }
    // The scene loaded (null for an unload, a failed load, or before completion).
    Scene* scene() const noexcept { return _scene.get(); }

    // Called once at completion; added after completion, it runs at once.
    void AddCompletedHandler(Handler handler);

    // A task may `co_await *operation`: resumes at completion (at once when done already)
    // and rethrows the failure, if any.
    struct Awaiter {
        AsyncOperation* operation;
        bool await_ready() const noexcept { return operation->_isDone; }
        void await_suspend(std::coroutine_handle<> waiter) { operation->_waiters.push_back(waiter); }
        void await_resume() const {
            if (operation->_error) {
                std::rethrow_exception(operation->_error);
            }
        }
    };
    Awaiter operator co_await() noexcept { return Awaiter{this}; }

private:
    friend class SceneWorld;

    // Marks it done and calls the handlers, then resumes the awaiting tasks.
    void Complete(std::shared_ptr<Scene> scene, std::exception_ptr error);
    // The world went before the operation completed: the awaiting coroutines are destroyed
    // (their locals released) and the handlers dropped, uncalled.
    void Abandon() noexcept;

    std::vector<Handler> _handlers;
    std::vector<std::coroutine_handle<>> _waiters;
    std::exception_ptr _error;
    std::shared_ptr<Scene> _scene;  // kept alive so scene() stays valid after an unload
    float _progress = 0.0f;
    bool _isDone = false;
};

}  // namespace Engine
