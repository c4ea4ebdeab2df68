/*
 * Keeps a process-wide list of handlers and passes each reported failure to them, or to the
 * console when the list is empty. Report works on a copy of the list, so a handler may change the
 * registrations while it runs.
 */
#include "engine/Tasks/UnobservedExceptions.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/Core/Console.h"

namespace Engine::Tasks {

namespace {

struct HandlerEntry {
    std::uint64_t handle;
    // Shared so that a handler that removes itself stays alive until Report's copy of the list is
    // gone.
    std::shared_ptr<UnobservedExceptions::Handler> handler;
};

struct Registry {
    std::vector<HandlerEntry> handlers;
    std::uint64_t nextHandle = 1;
};

// Built on first use, so a handler can be added during static initialization of another source
// file.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::uint64_t UnobservedExceptions::AddHandler(Handler handler) {
    Registry& registry = GetRegistry();
    std::uint64_t handle = registry.nextHandle++;
    registry.handlers.push_back(HandlerEntry{handle, std::make_shared<Handler>(std::move(handler))});
    return handle;
}

void UnobservedExceptions::RemoveHandler(std::uint64_t handle) {
    auto& handlers = GetRegistry().handlers;
    std::erase_if(handlers, [handle](const HandlerEntry& entry) { return entry.handle == handle; });
}

std::size_t UnobservedExceptions::HandlerCount() {
    return GetRegistry().handlers.size();
}

void UnobservedExceptions::Report(std::exception_ptr error) noexcept {
    // Copying the list can throw for lack of memory, and an exception leaving a noexcept function
    // would end the process.
    try {
        // Handlers may add or remove handlers; the ones attached now are the ones called.
        std::vector<HandlerEntry> handlers = GetRegistry().handlers;
        if (handlers.empty()) {
            Console::Exception(error);
            return;
        }
        for (const HandlerEntry& entry : handlers) {
            try {
                // Calling an empty std::function throws std::bad_function_call, so an empty
                // handler is skipped.
                if (*entry.handler) {
                    (*entry.handler)(error);
                }
            } catch (...) {
                Console::Exception(std::current_exception());
            }
        }
    } catch (...) {
        // Nothing sensible is left to report to.
    }
}

}  // namespace Engine::Tasks
