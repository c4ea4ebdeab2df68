/*
 * Forwards each message unchanged to the Console function of the same level and keeps no state.
 */
#include "engine/DI/Logger.h"

#include "engine/Core/Console.h"

namespace Engine::DI {

void Logger::Info(std::string_view message) {
    Console::Info(message);
}

void Logger::Warning(std::string_view message) {
    Console::Warning(message);
}

void Logger::Error(std::string_view message) {
    Console::Error(message);
}

}  // namespace Engine::DI
