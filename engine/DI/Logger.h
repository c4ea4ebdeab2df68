#pragma once

#include <string_view>

namespace Engine::DI {

// The container's own log: plain console lines, without the source-file prefix that the
// game's logging facade adds.
class Logger {
public:
    Logger() = delete;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

}  // namespace Engine::DI
