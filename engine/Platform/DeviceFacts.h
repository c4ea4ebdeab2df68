#pragma once

#include <string>

#include "engine/Platform/OperatingSystemFamily.h"

namespace Engine {

// What the device information says about the machine. Sizes in megabytes.
struct DeviceFacts {
    std::string graphicsDeviceName;
    std::string processorType;
    int systemMemorySize = 0;
    int graphicsMemorySize = 0;
    std::string deviceName;
    std::string deviceModel;
    std::string operatingSystem;
    OperatingSystemFamily operatingSystemFamily = OperatingSystemFamily::Other;
};

}  // namespace Engine
