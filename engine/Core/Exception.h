#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine {

// Base of the engine's exceptions: a message and an optional inner exception,
// as the design's exceptions carry theirs.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    const std::exception_ptr& InnerException() const noexcept { return _inner; }

private:
    std::exception_ptr _inner;
};

// Raised for invalid arguments (null where an object is required, out-of-range values).
class ArgumentException : public Exception {
public:
    using Exception::Exception;
};

// Raised when an operation is not valid in the object's current state.
class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Engine
