#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/Core/Exception.h"

namespace KalvoraGames::Pooling {

// Base of the pool's errors; only its subclasses are raised.
class PoolException : public Engine::Exception {
public:
    // The inner exception the pool attaches where it has no cause to pass on.
    static std::exception_ptr EmptyInner() { return std::make_exception_ptr(Engine::Exception("")); }

protected:
    explicit PoolException(const std::string& message, std::exception_ptr inner = nullptr)
        : Engine::Exception(message, std::move(inner)) {}
};

}  // namespace KalvoraGames::Pooling
