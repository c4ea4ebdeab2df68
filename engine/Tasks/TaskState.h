#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Tasks/TaskStatus.h"

namespace Engine::Tasks::Detail {

// The result of one task, shared (through shared_ptr) by the running coroutine's promise,
// the Task handle and whoever awaits it. The coroutine frame is not owned here: it destroys
// itself when it ends, and a frame destroyed before it ends (TaskScheduler::Clear) abandons
// the state, which then destroys the frames awaiting it.
class TaskStateBase {
public:
    // Called once when the task ends (abandoned = its frame was destroyed unfinished).
    using Callback = std::function<void(TaskStateBase& state, bool abandoned)>;

    TaskStateBase() = default;
    virtual ~TaskStateBase();
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const noexcept { return _status; }
    bool IsCompleted() const noexcept { return _status != TaskStatus::Pending; }
    const std::exception_ptr& Error() const noexcept { return _error; }

    // An observed failure is never reported to UnobservedExceptions.
    void MarkObserved() noexcept { _observed = true; }
    // Marks observed and rethrows the failure, if any.
    void RethrowIfFailed();

    // Ends the task: an OperationCanceledException makes it Canceled, anything else Faulted.
    void SetException(std::exception_ptr error) noexcept;

    void AddContinuation(std::coroutine_handle<> continuation);
    void AddCallback(Callback callback);

    // Runs every continuation in adding order except a last coroutine, which is returned for
    // symmetric transfer (std::noop_coroutine() when there is none).
    std::coroutine_handle<> RunContinuations() noexcept;
    // The frame died before finishing: the task becomes Canceled (silently) and the frames
    // awaiting it are destroyed in turn.
    void Abandon() noexcept;

protected:
    void MarkSucceeded() noexcept { _status = TaskStatus::Succeeded; }

private:
    struct Continuation {
        std::coroutine_handle<> handle;
        Callback callback;
    };

    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _error;
    bool _observed = false;
    std::vector<Continuation> _continuations;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    template <typename U>
    void SetValue(U&& value) {
        _value.emplace(std::forward<U>(value));
        MarkSucceeded();
    }

    // The result, or the task's failure rethrown. Copies when asked and T allows it; otherwise
    // moves the value out, after which a further read throws InvalidOperationException.
    T Result(bool move) {
        RethrowIfFailed();
        if (!_value) {
            throw InvalidOperationException("The task's result was already moved out by an earlier read.");
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            if (!move) {
                return *_value;
            }
        }
        T result = std::move(*_value);
        _value.reset();
        return result;
    }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    void SetValue() noexcept { MarkSucceeded(); }
    void Result(bool) { RethrowIfFailed(); }
};

}  // namespace Engine::Tasks::Detail
