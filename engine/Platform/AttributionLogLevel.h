#pragma once

namespace Engine {

// How much the attribution SDK logs; Suppress silences it.
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

}  // namespace Engine
