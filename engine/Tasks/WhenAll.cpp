/*
 * Suspends one coroutine until a list of tasks has ended. The awaiter first counts the unfinished
 * tasks, then parks the coroutine handle in a shared state and registers a callback on each of
 * them. Those callbacks count down and resume the coroutine at zero, or at the first failure,
 * whose exception is then rethrown.
 */
#include "engine/Tasks/WhenAll.h"

#include <utility>

namespace Engine::Tasks {

namespace Detail {

void WhenAllState::OnTaskEnded(TaskStateBase& task, bool abandoned) noexcept {
    if (over) {
        return;
    }
    if (abandoned) {
        // That task can never end, so neither can the whole: free the waiting frame.
        over = true;
        if (auto waiter = std::exchange(this->waiter, nullptr)) {
            waiter.destroy();
        }
        return;
    }
    // With three pending tasks, two successes take remaining from 3 to 1 and return; the third
    // reaches 0 and resumes. A failure skips the countdown.
    if (task.Status() != TaskStatus::Succeeded) {
        error = task.Error();
    } else if (--remaining > 0) {
        return;
    }
    over = true;
    if (auto waiter = std::exchange(this->waiter, nullptr)) {
        waiter.resume();
    }
}

bool WhenAllAwaiter::await_ready() {
    for (const auto& task : _tasks) {
        if (!task) {
            continue;
        }
        task->MarkObserved();
        if (task->IsCompleted() && task->Status() != TaskStatus::Succeeded && !_state->error) {
            _state->error = task->Error();
        }
        if (!task->IsCompleted()) {
            ++_state->remaining;
        }
    }
    return _state->error || _state->remaining == 0;
}

void WhenAllAwaiter::await_suspend(std::coroutine_handle<> waiter) {
    _state->waiter = waiter;
    for (const auto& task : _tasks) {
        if (task && !task->IsCompleted()) {
            // The captured copy keeps the state alive for tasks that end after the waiting frame
            // is gone.
            task->AddCallback([state = _state](TaskStateBase& ended, bool abandoned) {
                state->OnTaskEnded(ended, abandoned);
            });
        }
    }
}

void WhenAllAwaiter::await_resume() {
    if (_state->error) {
        std::rethrow_exception(_state->error);
    }
}

}  // namespace Detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::vector<std::shared_ptr<Detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const Task<>& task : tasks) {
        states.push_back(Detail::TaskAccess<void>::State(task));
    }
    co_await Detail::WhenAllAwaiter(std::move(states));
}

}  // namespace Engine::Tasks
