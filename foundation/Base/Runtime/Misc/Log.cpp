/*
 * Turns each log call into one text line naming the caller, writes it to the engine console, and
 * then passes errors, failed asserts and exceptions on to hook listeners. The console always comes
 * first, so the line is out even if a listener throws. The hooks are process-wide objects, and
 * their arguments are built only when someone listens.
 */
#include "foundation/Base/Runtime/Misc/Log.h"

#include "engine/Core/Console.h"

namespace KalvoraGames::Base {
namespace {

constexpr std::string_view kSeparator = ": ";
constexpr std::string_view kAssertSeparator = ": ASSERTED: ";
constexpr std::string_view kExceptionSeparator = ": exception context: ";

// An exception_ptr to the very object given when it is the one being handled (so its dynamic
// type survives), else to a copy of it.
std::exception_ptr PointerTo(const std::exception& exception) {
    if (std::exception_ptr current = std::current_exception()) {
        try {
            // Rethrowing is the way to reach the object behind an exception_ptr, so that its
            // address can be compared with the one given.
            std::rethrow_exception(current);
        } catch (const std::exception& handled) {
            if (&handled == &exception) {
                return current;
            }
        } catch (...) {
        }
    }
    // The copy is made from the static type, so it holds a plain std::exception whatever the
    // original's derived type was.
    return std::make_exception_ptr(exception);
}

}  // namespace

std::string Log::GetClassName(std::string_view filePath) {
    // Both slash styles are accepted. The folders go first so that a dot in a folder name is not
    // taken for the extension: "a.b/Main" gives "Main".
    std::size_t slash = filePath.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? filePath : filePath.substr(slash + 1);
    // Only the last extension is dropped: "Foo.test.cpp" gives "Foo.test".
    std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

std::string Log::Compose(const LogCaller& caller, std::string_view separator, std::string_view message) {
    std::string line = GetClassName(caller.FilePath());
    // The 1 is for the dot between class and member; reserving the full length lets the appends
    // below run without reallocating.
    line.reserve(line.size() + 1 + caller.MemberName().size() + separator.size() + message.size());
    line += '.';
    line += caller.MemberName();
    line += separator;
    line += message;
    return line;
}

void Log::Print(std::string_view message, LogCaller caller) {
    Engine::Console::Info(Compose(caller, kSeparator, message));
}

void Log::Message(std::string_view message, LogCaller caller) {
    // The caller is handed on explicitly; leaving it to the default argument would log this
    // function as the source.
    Print(message, std::move(caller));
}

void Log::Warning(std::string_view message, LogCaller caller) {
    Engine::Console::Warning(Compose(caller, kSeparator, message));
}

void Log::Error(std::string_view message, LogCaller caller) {
    Engine::Console::Error(Compose(caller, kSeparator, message));
    if (OnError().HasListeners()) {
        OnError().Raise(GetClassName(caller.FilePath()), caller.MemberName(), std::string(message));
    }
}

void Log::Assert(bool value, std::string_view message, LogCaller caller) {
    if (value) {
        return;
    }
    Engine::Console::Error(Compose(caller, kAssertSeparator, message));
    if (OnAssert().HasListeners()) {
        OnAssert().Raise(GetClassName(caller.FilePath()), caller.MemberName(), std::string(message));
    }
}

void Log::Exception(std::string_view message, const std::exception_ptr& exception, LogCaller caller) {
    Engine::Console::Exception(exception);
    Engine::Console::Error(Compose(caller, kExceptionSeparator, message));
    if (OnException().HasListeners()) {
        OnException().Raise(GetClassName(caller.FilePath()), caller.MemberName(), std::string(message),
                            exception);
    }
}

void Log::Exception(const std::exception_ptr& exception, LogCaller caller) {
    // The empty message still produces a context line, which ends right after the separator and so
    // still tells where the exception was logged.
    Exception("", exception, std::move(caller));
}

void Log::Exception(std::string_view message, const std::exception& exception, LogCaller caller) {
    Engine::Console::Exception(exception);
    Engine::Console::Error(Compose(caller, kExceptionSeparator, message));
    if (OnException().HasListeners()) {
        OnException().Raise(GetClassName(caller.FilePath()), caller.MemberName(), std::string(message),
                            PointerTo(exception));
    }
}

void Log::Exception(const std::exception& exception, LogCaller caller) {
    Exception("", exception, std::move(caller));
}

Log::MessageHook& Log::OnError() {
    // A function-local static is built on first use, so listeners can be added even during another
    // file's static initialisation.
    static MessageHook hook;
    return hook;
}

Log::MessageHook& Log::OnAssert() {
    static MessageHook hook;
    return hook;
}

Log::ExceptionHook& Log::OnException() {
    static ExceptionHook hook;
    return hook;
}

}  // namespace KalvoraGames::Base
