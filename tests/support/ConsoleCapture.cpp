/*
 * Collects console lines through a listener and answers questions about them by scanning the list
 * in arrival order. The listener holds this object's address, so it is registered in the
 * constructor and removed in the destructor. The queries see what has arrived since construction
 * or the last clearing.
 */
#include "tests/support/ConsoleCapture.h"

namespace Testing {

// The echo setting is read before it is switched off, so the destructor can put back what was
// there, even when it was already off.
ConsoleCapture::ConsoleCapture() : _echo(Engine::Console::Echo()) {
    _handle = Engine::Console::AddListener([this](const Engine::ConsoleLine& line) { _lines.push_back(line); });
    Engine::Console::SetEcho(false);
}

ConsoleCapture::~ConsoleCapture() {
    Engine::Console::RemoveListener(_handle);
    Engine::Console::SetEcho(_echo);
}

std::vector<std::string> ConsoleCapture::Messages() const {
    std::vector<std::string> messages;
    for (const auto& line : _lines) {
        messages.push_back(line.message);
    }
    return messages;
}

std::vector<std::string> ConsoleCapture::Messages(Engine::LogType type) const {
    std::vector<std::string> messages;
    for (const auto& line : _lines) {
        if (line.type == type) {
            messages.push_back(line.message);
        }
    }
    return messages;
}

bool ConsoleCapture::Contains(std::string_view text) const {
    for (const auto& line : _lines) {
        if (line.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Both conditions must hold on the same line; a match of the type on one and of the text on
// another does not count.
bool ConsoleCapture::Contains(Engine::LogType type, std::string_view text) const {
    for (const auto& line : _lines) {
        if (line.type == type && line.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t ConsoleCapture::Count(Engine::LogType type) const {
    std::size_t count = 0;
    for (const auto& line : _lines) {
        count += line.type == type ? 1 : 0;
    }
    return count;
}

}  // namespace Testing
