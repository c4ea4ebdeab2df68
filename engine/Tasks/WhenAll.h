#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Tasks/Task.h"

namespace Engine::Tasks {

namespace Detail {

// Shared by the WhenAll coroutine and the end callbacks of the tasks it waits for.
struct WhenAllState {
    std::size_t remaining = 0;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
    bool over = false;

    // One awaited task ended (or was abandoned).
    void OnTaskEnded(TaskStateBase& task, bool abandoned) noexcept;
};

class WhenAllAwaiter {
public:
    explicit WhenAllAwaiter(std::vector<std::shared_ptr<TaskStateBase>> tasks) : _tasks(std::move(tasks)) {}

    bool await_ready();
    void await_suspend(std::coroutine_handle<> waiter);
    // Rethrows the first failure.
    void await_resume();

private:
    std::vector<std::shared_ptr<TaskStateBase>> _tasks;
    std::shared_ptr<WhenAllState> _state = std::make_shared<WhenAllState>();
};

}  // namespace Detail

// Ends when every task has succeeded (with their results in list order), or as soon as one
// fails: the whole then fails with that task's exception (cancellation included), while the
// others run on. Every task given counts as observed, so their later failures are not
// reported again. An empty list (or a list of finished tasks) ends at once.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<std::shared_ptr<Detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        states.push_back(Detail::TaskAccess<T>::State(task));
    }
    co_await Detail::WhenAllAwaiter(std::move(states));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (Task<T>& task : tasks) {
        results.push_back(std::move(task).GetResult());
    }
    co_return results;
}

Task<> WhenAll(std::vector<Task<>> tasks);

template <typename... Tasks>
requires(sizeof...(Tasks) > 0 &&
         (std::is_same_v<std::decay_t<Tasks>, Task<>> && ...)) Task<> WhenAll(Tasks&&... tasks) {
    std::vector<Task<>> list;
    list.reserve(sizeof...(Tasks));
    (list.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(list));
}

}  // namespace Engine::Tasks
