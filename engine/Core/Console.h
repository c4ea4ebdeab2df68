#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

// One line written to the console, as listeners receive it.
struct ConsoleLine {
    LogType type = LogType::Log;
    std::string message;
};

// The one sink every message of the engine and the game goes to. Lines are echoed to
// stdout (log) or stderr (everything else) unless echo is switched off; listeners see
// every line, which is how tests capture the console.
class Console {
public:
    using Listener = std::function<void(const ConsoleLine&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Assert(std::string_view message);
    // Logs the exception's type and message, followed by its inner exceptions.
    static void Exception(const std::exception_ptr& error);
    static void Exception(const std::exception& error);
    static void Write(LogType type, std::string_view message);

    // Returns a handle for RemoveListener.
    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t handle);

    static void SetEcho(bool echo);
    static bool Echo();

    // "Type: message" of an exception, with ", inner: ..." for each inner exception.
    static std::string Describe(const std::exception_ptr& error);
    static std::string Describe(const std::exception& error);
};

const char* ToString(LogType type);

}  // namespace Engine
