#pragma once

namespace Engine {

// Where the attribution SDK sends: the test back end or the live one.
enum class AttributionEnvironment { Sandbox, Production };

}  // namespace Engine
