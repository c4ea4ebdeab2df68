#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Exception.h"

namespace Engine::DI {

// A request the container could not answer: no binding, several bindings where one was
// asked for, a binding with nothing to build from, or a circular dependency. The message
// names the wanted type and the chain of types being built when it was asked for,
// innermost first:
//   "Unable to resolve 'A.ITrackService' while building 'A.AirplaneService' <- 'A.RaceState'"
class ResolveException : public Exception {
public:
    ResolveException(std::string message, std::string wantedType, std::vector<std::string> chain)
        : Exception(message), _wantedType(std::move(wantedType)), _chain(std::move(chain)) {}

    // Dotted full name of the type that was asked for.
    const std::string& WantedType() const noexcept { return _wantedType; }
    // Types being built when it was asked for, innermost first.
    const std::vector<std::string>& Chain() const noexcept { return _chain; }

private:
    std::string _wantedType;
    std::vector<std::string> _chain;
};

}  // namespace Engine::DI
