#include "engine/Core/Console.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/Core/Exception.h"
#include "engine/Core/TypeName.h"

namespace Engine {
namespace {

struct ConsoleState {
    bool echo = true;
    std::uint64_t nextHandle = 1;
    std::vector<std::pair<std::uint64_t, Console::Listener>> listeners;
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

std::string DescribeOne(const std::exception& error) {
    return RuntimeTypeName(error) + ": " + error.what();
}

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
    return "Log";
}

void Console::Write(LogType type, std::string_view message) {
    ConsoleState& state = State();
    ConsoleLine line{type, std::string(message)};
    if (state.echo) {
        std::FILE* stream = type == LogType::Log ? stdout : stderr;
        if (type == LogType::Log) {
            std::fprintf(stream, "%s\n", line.message.c_str());
        } else {
            std::fprintf(stream, "[%s] %s\n", ToString(type), line.message.c_str());
        }
    }
    // Listeners may add or remove listeners while being called: walk a copy.
    auto listeners = state.listeners;
    for (auto& [handle, listener] : listeners) {
        listener(line);
    }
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
    state.listeners.emplace_back(handle, std::move(listener));
    return handle;
}

void Console::RemoveListener(std::uint64_t handle) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [handle](const auto& entry) { return entry.first == handle; });
}

void Console::SetEcho(bool echo) { State().echo = echo; }
bool Console::Echo() { return State().echo; }

}  // namespace Engine
