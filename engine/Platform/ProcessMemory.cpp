#include "engine/Platform/ProcessMemory.h"

#include <unistd.h>

#include <fstream>

namespace Engine {

namespace {

std::optional<std::uint64_t>& Override() {
    static std::optional<std::uint64_t> bytes;
    return bytes;
}

}  // namespace

std::uint64_t ProcessMemory::UsedBytes() {
    if (Override()) {
        return *Override();
    }
    std::ifstream statm("/proc/self/statm");
    std::uint64_t totalPages = 0;
    std::uint64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        return 0;
    }
    return residentPages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

void ProcessMemory::SetUsedBytesForTesting(std::optional<std::uint64_t> bytes) {
    Override() = bytes;
}

}  // namespace Engine
