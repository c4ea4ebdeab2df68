#pragma once

#include <optional>
#include <string>

#include "engine/Platform/DeviceFacts.h"

namespace Engine {

// Facts about the machine, read once from it: the processor's model name and the memory size
// from /proc, the host name as the device name, the board's product name as the model, the
// distribution's name with the kernel release, and the software renderer as the graphics
// device (no video memory of its own, so 0). Tests replace the facts with SetForTesting.
class SystemInfo {
public:
    SystemInfo() = delete;

    static std::string graphicsDeviceName() { return Facts().graphicsDeviceName; }
    static std::string processorType() { return Facts().processorType; }
    static int systemMemorySize() { return Facts().systemMemorySize; }
    static int graphicsMemorySize() { return Facts().graphicsMemorySize; }
    static std::string deviceName() { return Facts().deviceName; }
    static std::string deviceModel() { return Facts().deviceModel; }
    static std::string operatingSystem() { return Facts().operatingSystem; }
    static OperatingSystemFamily operatingSystemFamily() { return Facts().operatingSystemFamily; }

    // The facts in use: the test's when set, else the machine's.
    static const DeviceFacts& Facts();
    // The machine's facts, read now.
    static DeviceFacts ReadMachine();
    // Replaces the facts until cleared with nullopt.
    static void SetForTesting(std::optional<DeviceFacts> facts);
};

}  // namespace Engine
