#pragma once

#include <string>

#include "engine/Core/Exception.h"

namespace KalvoraGames::Zelvane {

// Raised by an operation on an object that was already disposed; names the object.
class ObjectDisposedException : public Engine::InvalidOperationException {
public:
    explicit ObjectDisposedException(const std::string& objectName)
        : Engine::InvalidOperationException("Cannot access a disposed object. Object name: '" + objectName +
                                            "'."),
          _objectName(objectName) {}

    const std::string& ObjectName() const { return _objectName; }

private:
    std::string _objectName;
};

}  // namespace KalvoraGames::Zelvane
