#pragma once

#include "engine/Core/Exception.h"

namespace Engine {

// An archive that cannot be read: missing, damaged, or with an entry over the size limit.
// The message names the archive and, where one is at fault, the entry.
class ZipException : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Engine
