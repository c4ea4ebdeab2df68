#pragma once

#include "engine/Core/Exception.h"

namespace Engine {

// Raised by code that turns a failed AudioResult into an error (the audio system itself
// never throws).
class AudioException : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Engine
