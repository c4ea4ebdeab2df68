#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Exception.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/TaskState.h"
#include "engine/Tasks/TaskStatus.h"

namespace Engine {

template <typename T = void>
class Task;

namespace Tasks::Detail {
template <typename T>
class TaskPromiseBase;
template <typename T>
class TaskPromise;
template <typename T>
struct TaskAccess;
}  // namespace Tasks::Detail

// An awaitable task: the return type of a coroutine, as C++20 `co_await`/`co_return`.
//
//   Engine::Task<int> CountAsync();          // a task with a result
//   Engine::Task<> LoadAsync();              // a task without one (Task<> is Task<void>)
//
// The task without a result is spelled `Task<>` (or `Task<void>`): C++ cannot have a class
// and a class template both named Task.
//
// Semantics:
//  - A coroutine starts at once and runs until its first real wait; one that never waits is
//    finished when the call returns.
//  - Awaiting a finished task continues inline, in the same frame, without suspending.
//  - The result, or the original exception (same type), reaches the awaiter at `co_await`.
//    A task that ended with OperationCanceledException is Canceled; any other exception
//    makes it Faulted.
//  - When a task ends, its awaiters resume at once, in the order they began awaiting; the
//    last one by symmetric transfer.
//  - A task may be awaited more than once and after it finished. `co_await` on an rvalue
//    (`co_await LoadAsync()`) moves the result out; on an lvalue it copies when T can be
//    copied (a move-only result can be read once; a second read throws
//    InvalidOperationException).
//  - The Task handle does not own the coroutine: destroying it (or calling Forget) while the
//    coroutine is suspended leaves it running; its frame frees itself when it ends.
//  - Unobserved failures: a forgotten task that faults, and a faulted task destroyed without
//    being awaited or read (GetResult, Exception), are reported once to
//    Tasks::UnobservedExceptions when the last reference goes. Cancellations are silent.
//  - TaskScheduler::Clear (world reset) destroys the frames still waiting on a phase; every
//    coroutine awaiting them is destroyed in turn, and their tasks read as Canceled.
//  - A lambda coroutine's captures live in the lambda object, not in the frame: a capturing
//    lambda must outlive the coroutine it started (name it; do not call a temporary one).
//  - An empty task (default-constructed or moved-from): awaiting Task<> continues at once,
//    awaiting Task<T> throws InvalidOperationException.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = Tasks::Detail::TaskPromise<T>;
    using value_type = T;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() = default;

    template <typename U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<Tasks::Detail::TaskState<T>>();
        state->SetValue(std::move(value));
        return Task(std::move(state));
    }

    template <typename U = T>
    requires std::is_void_v<U>
    static Task CompletedTask() {
        auto state = std::make_shared<Tasks::Detail::TaskState<void>>();
        state->SetValue();
        return Task(std::move(state));
    }

    // An OperationCanceledException gives a Canceled task, anything else a Faulted one.
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<Tasks::Detail::TaskState<T>>();
        state->SetException(error
                                ? std::move(error)
                                : std::make_exception_ptr(ArgumentException("FromException: no exception")));
        return Task(std::move(state));
    }
    static Task FromCanceled(CancellationToken token = {}) {
        return FromException(std::make_exception_ptr(OperationCanceledException(std::move(token))));
    }

    bool IsValid() const noexcept { return _state != nullptr; }
    TaskStatus Status() const noexcept { return _state ? _state->Status() : TaskStatus::Succeeded; }
    // True once the task ended in any way (succeeded, faulted or canceled).
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const noexcept { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const noexcept { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const noexcept { return Status() == TaskStatus::Canceled; }

    // The failure of a faulted or canceled task (null otherwise); counts as observing it.
    std::exception_ptr Exception() const noexcept {
        if (!_state) {
            return nullptr;
        }
        _state->MarkObserved();
        return _state->Error();
    }

    // For a finished task: its result, or its exception rethrown. Throws
    // InvalidOperationException while the task is still running.
    T GetResult() & { return Read(false); }
    T GetResult() && { return Read(true); }

    // Detaches the task: it runs on; a failure other than cancellation goes to
    // Tasks::UnobservedExceptions. Leaves this handle empty.
    void Forget() noexcept { _state.reset(); }

    auto operator co_await() & noexcept { return Awaiter{_state, false}; }
    auto operator co_await() && noexcept { return Awaiter{_state, true}; }

private:
    friend class Tasks::Detail::TaskPromiseBase<T>;
    friend struct Tasks::Detail::TaskAccess<T>;

    explicit Task(std::shared_ptr<Tasks::Detail::TaskState<T>> state) : _state(std::move(state)) {}

    T Read(bool move) {
        if (!_state) {
            if constexpr (std::is_void_v<T>) {
                return;
            } else {
                throw InvalidOperationException("Read the result of an empty task.");
            }
        }
        if (!_state->IsCompleted()) {
            throw InvalidOperationException("Read the result of a task that is still running.");
        }
        return _state->Result(move);
    }

    struct Awaiter {
        std::shared_ptr<Tasks::Detail::TaskState<T>> state;
        bool move;

        bool await_ready() const noexcept { return !state || state->IsCompleted(); }
        void await_suspend(std::coroutine_handle<> continuation) { state->AddContinuation(continuation); }
        T await_resume() {
            if (!state) {
                if constexpr (std::is_void_v<T>) {
                    return;
                } else {
                    throw InvalidOperationException("Awaited an empty task.");
                }
            }
            return state->Result(move);
        }
    };

    std::shared_ptr<Tasks::Detail::TaskState<T>> _state;
};

namespace Tasks::Detail {

// Lets the engine's combinators (WhenAll) reach a task's shared state.
template <typename T>
struct TaskAccess {
    static std::shared_ptr<TaskStateBase> State(const Task<T>& task) { return task._state; }
};

template <typename T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : _state(std::make_shared<TaskState<T>>()) {}
    ~TaskPromiseBase() {
        if (!_state->IsCompleted()) {
            _state->Abandon();
        }
    }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    Task<T> get_return_object() noexcept { return Task<T>(_state); }
    std::suspend_never initial_suspend() const noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            // The frame goes first (its locals are already gone); then the awaiters resume.
            std::shared_ptr<TaskState<T>> state = frame.promise()._state;
            frame.destroy();
            return state->RunContinuations();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }

    void unhandled_exception() noexcept { _state->SetException(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> _state;
};

template <typename T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    template <typename U = T>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { this->_state->SetValue(std::forward<U>(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    void return_void() noexcept { _state->SetValue(); }
};

}  // namespace Tasks::Detail

}  // namespace Engine
