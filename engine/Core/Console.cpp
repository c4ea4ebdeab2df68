/*
 * Console state lives in one function-local static: the echo flag, the next listener handle and a
 * shared list of listeners. Every logging call ends in Write, which prints the line if echo is on
 * and then hands it to the listeners in adding order; exceptions are first turned into text by
 * Describe. Adding or removing a listener builds a new list and swaps it in, so a delivery under
 * way keeps the list it started with.
 */
#include "engine/Core/Console.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/Core/Exception.h"
#include "engine/Core/TypeName.h"

namespace Engine {
namespace {

using Listeners = std::vector<std::pair<std::uint64_t, Console::Listener>>;

struct ConsoleState {
    bool echo = true;
    std::uint64_t nextHandle = 1;
    // Replaced, never changed in place: a line is delivered to the listeners there were when
    // it was written, while listeners add or remove listeners.
    std::shared_ptr<const Listeners> listeners = std::make_shared<const Listeners>();
};

// Built on first use, so a line written during the static initialization of another file finds it
// ready.
ConsoleState& State() {
    static ConsoleState state;
    return state;
}

std::string DescribeOne(const std::exception& error) {
    return RuntimeTypeName(error) + ": " + error.what();
}

// Rethrowing gives access to the object behind an exception_ptr. Each level adds one line and
// recurses, so A holding B holding C adds B, then C; the chain ends at an exception that is not an
// Engine::Exception or has no inner one.
void AppendInner(std::string& text, const std::exception& error) {
    const auto* engineError = dynamic_cast<const Engine::Exception*>(&error);
    if (engineError == nullptr || !engineError->InnerException()) {
        return;
    }
    try {
        std::rethrow_exception(engineError->InnerException());
    } catch (const std::exception& inner) {
        text += "\n ---> " + DescribeOne(inner);
        AppendInner(text, inner);
    } catch (...) {
        text += "\n ---> unknown exception";
    }
}

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
        case LogType::Assert: return "Assert";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Log";
}

void Console::Write(LogType type, std::string_view message) {
    ConsoleState& state = State();
    if (state.echo) {
        std::FILE* stream = type == LogType::Log ? stdout : stderr;
        // Printed up to its first NUL, as a C string would be.
        const int length = static_cast<int>(std::min<std::size_t>(message.size(), INT_MAX));
        if (type == LogType::Log) {
            std::fprintf(stream, "%.*s\n", length, message.data());
        } else {
            std::fprintf(stream, "[%s] %.*s\n", ToString(type), length, message.data());
        }
    }
    // This copy keeps the list alive while listeners swap in another one.
    const std::shared_ptr<const Listeners> listeners = state.listeners;
    if (listeners->empty()) {
        return;
    }
    // The line is written into one kept per thread, so a line of the usual length allocates
    // nothing; a line written by a listener while it is delivered gets its own.
    thread_local ConsoleLine kept;
    thread_local bool delivering = false;
    ConsoleLine own;
    // A nested Write must not use kept: it would overwrite the text the outer loop is still
    // passing on.
    ConsoleLine& line = delivering ? own : kept;
    line.type = type;
    line.message.assign(message);
    const bool outer = !delivering;
    delivering = true;
    try {
        for (const auto& [handle, listener] : *listeners) {
            listener(line);
        }
    } catch (...) {
        // A throwing listener ends the delivery and its exception reaches the writer. The flag
        // gets its earlier value back first; left at true, it would keep later lines on this
        // thread from using kept.
        delivering = !outer;
        throw;
    }
    delivering = !outer;
}

void Console::Info(std::string_view message) { Write(LogType::Log, message); }
void Console::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Console::Error(std::string_view message) { Write(LogType::Error, message); }
void Console::Assert(std::string_view message) { Write(LogType::Assert, message); }

void Console::Exception(const std::exception_ptr& error) { Write(LogType::Exception, Describe(error)); }
void Console::Exception(const std::exception& error) { Write(LogType::Exception, Describe(error)); }

std::string Console::Describe(const std::exception& error) {
    std::string text = DescribeOne(error);
    AppendInner(text, error);
    return text;
}

std::string Console::Describe(const std::exception_ptr& error) {
    // rethrow_exception requires a non-null pointer.
    if (!error) {
        return "null exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Describe(e);
    } catch (...) {
        return "unknown exception";
    }
}

std::uint64_t Console::AddListener(Listener listener) {
    ConsoleState& state = State();
    std::uint64_t handle = state.nextHandle++;
    auto listeners = std::make_shared<Listeners>(*state.listeners);
    listeners->emplace_back(handle, std::move(listener));
    state.listeners = std::move(listeners);
    return handle;
}

// Handles are not reused, so an unknown or already removed one erases nothing.
void Console::RemoveListener(std::uint64_t handle) {
    ConsoleState& state = State();
    auto listeners = std::make_shared<Listeners>(*state.listeners);
    std::erase_if(*listeners, [handle](const auto& entry) { return entry.first == handle; });
    state.listeners = std::move(listeners);
}

void Console::SetEcho(bool echo) { State().echo = echo; }
bool Console::Echo() { return State().echo; }

}  // namespace Engine
