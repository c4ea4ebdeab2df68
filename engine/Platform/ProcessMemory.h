#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// The memory the process uses: its resident size, read from /proc/self/statm on each call
// (0 when unreadable).
class ProcessMemory {
public:
    ProcessMemory() = delete;

    static std::uint64_t UsedBytes();

    // Replaces the measured size until cleared with nullopt.
    static void SetUsedBytesForTesting(std::optional<std::uint64_t> bytes);
};

}  // namespace Engine
