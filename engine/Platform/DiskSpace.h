#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// Free storage where the game keeps its data (the persistent data folder, else the working
// folder), in mebibytes, saturating at the largest 32-bit integer. `isExternalStorage` is
// the phone's choice of volume; this machine has one. Unreadable space counts as 0.
class DiskSpace {
public:
    DiskSpace() = delete;

    static int AvailableSpace(bool isExternalStorage);

    // Replaces the measured free bytes until cleared with nullopt.
    static void SetAvailableBytesForTesting(std::optional<std::uint64_t> bytes);
};

}  // namespace Engine
