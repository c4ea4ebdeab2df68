#pragma once

#include <cstdint>
#include <exception>
#include <functional>

namespace Engine::Tasks {

// The hook for task failures that nobody observes: a forgotten task (Task::Forget) that
// faults, and a faulted task destroyed without ever being awaited or read (GetResult,
// Exception). Cancellations are never reported. Each failure is reported once.
//
// Handlers run in adding order; with no handler the failure is logged with
// Console::Exception. A handler that throws is logged with Console::Exception and the
// other handlers still run.
class UnobservedExceptions {
public:
    using Handler = std::function<void(std::exception_ptr)>;

    UnobservedExceptions() = delete;

    // Returns a handle for RemoveHandler.
    static std::uint64_t AddHandler(Handler handler);
    // Unknown handles are ignored.
    static void RemoveHandler(std::uint64_t handle);
    static std::size_t HandlerCount();

    // Delivers one failure to the handlers (or the console). Never throws.
    static void Report(std::exception_ptr error) noexcept;
};

}  // namespace Engine::Tasks
