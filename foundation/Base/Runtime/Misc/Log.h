#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include "foundation/Base/Runtime/Misc/LogCaller.h"
#include "foundation/Base/Runtime/Misc/LogHook.h"

namespace KalvoraGames::Base {

// The static logging facade. Every line is "<file stem>.<member><separator><message>", where
// the file stem and the member are the caller's (taken from std::source_location), and goes
// straight to Engine::Console. Format the message with fmt first when it has arguments:
//   Log::Error(fmt::format("No track for level '{0}'", id));
// No level filter, no buffering; the facade never throws of its own (a throwing hook
// listener's error does reach the caller).
class Log {
public:
    // (class name, member name, message): the class name is the caller's file stem.
    using MessageHook = LogHook<const std::string&, const std::string&, const std::string&>;
    // (class name, member name, message, the exception).
    using ExceptionHook =
        LogHook<const std::string&, const std::string&, const std::string&, const std::exception_ptr&>;

    static void Print(std::string_view message, LogCaller caller = std::source_location::current());
    // The same as Print.
    static void Message(std::string_view message, LogCaller caller = std::source_location::current());
    static void Warning(std::string_view message, LogCaller caller = std::source_location::current());
    // Error level, then OnError.
    static void Error(std::string_view message, LogCaller caller = std::source_location::current());

    // Nothing at all when value is true. When false: an error line with ": ASSERTED: ", then
    // OnAssert; execution goes on.
    static void Assert(bool value, std::string_view message = "",
                       LogCaller caller = std::source_location::current());

    // The exception at the console's exception level, then the context line
    // "<stem>.<member>: exception context: <message>" at error level, then OnException.
    static void Exception(std::string_view message, const std::exception_ptr& exception,
                          LogCaller caller = std::source_location::current());
    static void Exception(const std::exception_ptr& exception,
                          LogCaller caller = std::source_location::current());
    // Logs the exception being handled when it is that same object; otherwise a copy of it.
    static void Exception(std::string_view message, const std::exception& exception,
                          LogCaller caller = std::source_location::current());
    static void Exception(const std::exception& exception,
                          LogCaller caller = std::source_location::current());

    // The file name of a path without its folders and extension ("a/b/GameLoopService.cpp"
    // gives "GameLoopService"; "" gives "").
    static std::string GetClassName(std::string_view filePath);

    static MessageHook& OnError();
    static MessageHook& OnAssert();
    static ExceptionHook& OnException();

private:
    static std::string Compose(const LogCaller& caller, std::string_view separator, std::string_view message);
};

}  // namespace KalvoraGames::Base
