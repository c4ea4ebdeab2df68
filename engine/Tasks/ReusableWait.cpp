#include "engine/Tasks/ReusableWait.h"

#include <utility>

#include "engine/Core/Exception.h"
#include "engine/Tasks/TaskScheduler.h"

namespace Engine::Tasks {

void ReusableWait::Arm(std::coroutine_handle<> handle) {
    Detail::PhaseWait& wait = *_wait;
    if (wait.handle) {
        throw InvalidOperationException("ReusableWait: a coroutine is already waiting on it");
    }
    wait.handle = handle;
    wait.error = nullptr;
    wait.canceled = false;
    wait.finished = false;
    TaskScheduler::Main().Schedule(_wait);
}

void ReusableWait::TakeError() const {
    if (std::exception_ptr error = std::exchange(_wait->error, nullptr)) {
        std::rethrow_exception(error);
    }
}

void ReusableWait::Drop() noexcept {
    // A finished record is skipped and let go by the scheduler's next run of its phase.
    _wait->finished = true;
    _wait->handle = nullptr;
}

}  // namespace Engine::Tasks
