#pragma once

#include "engine/Core/Exception.h"

namespace Engine {

// A request the asset store cannot serve: an unknown key, an asset of another type than
// asked for. Broken asset files raise SerializationException instead.
class AssetException : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Engine
