#pragma once

#include <string_view>

namespace Engine {

// The operating system's family, as the device information reports it.
enum class OperatingSystemFamily { Other = 0, MacOSX = 1, Windows = 2, Linux = 3 };

// "Other", "MacOSX", "Windows" or "Linux".
std::string_view ToString(OperatingSystemFamily family);

}  // namespace Engine
