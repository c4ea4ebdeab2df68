#pragma once

#include "engine/Core/Exception.h"

namespace Engine {

// Raised by the configuration table store: a database refused at load, a row index
// outside its table, a field asked for as the wrong kind.
class ConfigTableException : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Engine
