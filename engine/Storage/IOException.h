#pragma once

#include "engine/Core/Exception.h"

namespace Engine {

// Raised when a file cannot be read, written, moved or deleted; the message names the
// path and the system's reason.
class IOException : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Engine
