#include "engine/Platform/ProcessMemory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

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
    // Read with plain calls into a buffer of the stack: the frame-rate sampler asks every few
    // frames, and a file stream allocates.
    char text[128];
    const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return 0;
    }
    const ssize_t length = ::read(file, text, sizeof(text) - 1);
    ::close(file);
    if (length <= 0) {
        return 0;
    }
    text[length] = '\0';
    // "<total pages> <resident pages> ...": both must be there.
    char* end = nullptr;
    std::strtoull(text, &end, 10);
    if (end == text) {
        return 0;
    }
    const char* resident = end;
    const std::uint64_t residentPages = std::strtoull(resident, &end, 10);
    if (end == resident) {
        return 0;
    }
    return residentPages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

void ProcessMemory::SetUsedBytesForTesting(std::optional<std::uint64_t> bytes) {
    Override() = bytes;
}

}  // namespace Engine
