#pragma once

#include <string>

#include "engine/Core/Exception.h"

namespace Engine {

// Raised where a case has no implementation (a kind of object nothing handles).
class NotImplementedException : public Exception {
public:
    NotImplementedException() : Exception("The method or operation is not implemented.") {}
    explicit NotImplementedException(const std::string& message) : Exception(message) {}
};

}  // namespace Engine
