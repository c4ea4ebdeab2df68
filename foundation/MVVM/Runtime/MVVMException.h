#pragma once

#include <exception>
#include <string>

#include "engine/Core/Exception.h"

namespace KalvoraGames::MVVM {

class IViewBehaviour;

// The MVVM package's exception.
class MVVMException : public ::Engine::Exception {
public:
    explicit MVVMException(const std::string& message) : ::Engine::Exception(message) {}
    // message + ", Behaviour: " + the behaviour's full type name.
    MVVMException(const std::string& message, const IViewBehaviour& behaviour);
    MVVMException(const std::string& message, std::exception_ptr inner)
        : ::Engine::Exception(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::MVVM
