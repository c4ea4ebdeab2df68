#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Core/Console.h"

namespace Testing {

// Records every console line while alive and silences the echo.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<Engine::ConsoleLine>& Lines() const { return _lines; }
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(Engine::LogType type) const;
    // True when some line of the type contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(Engine::LogType type, std::string_view text) const;
    std::size_t Count(Engine::LogType type) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Engine::ConsoleLine> _lines;
    std::uint64_t _handle;
    bool _echo;
};

}  // namespace Testing
