/*
 * Reports free storage from an override or a fresh measurement, converted to whole mebibytes.
 */
#include "engine/Platform/DiskSpace.h"

#include <filesystem>
#include <limits>

#include "engine/Loop/Application.h"

namespace Engine {

namespace {

std::optional<std::uint64_t>& Override() {
    static std::optional<std::uint64_t> bytes;
    return bytes;
}

std::uint64_t MeasuredBytes() {
    const std::filesystem::path dataFolder(Application::persistentDataPath());
    std::error_code error;
    // With an error_code these calls report failure instead of throwing. A failed exists selects
    // the working folder, and space then sets the code anew, so only its own result decides.
    const bool useData = !dataFolder.empty() && std::filesystem::exists(dataFolder, error);
    const auto space = std::filesystem::space(useData ? dataFolder : std::filesystem::path("."), error);
    return error ? 0 : space.available;
}

}  // namespace

int DiskSpace::AvailableSpace(bool /*isExternalStorage*/) {
    const std::uint64_t bytes = Override() ? *Override() : MeasuredBytes();
    // The shift rounds down: 1,572,864 bytes (1.5 MiB) give 1.
    const std::uint64_t mebibytes = bytes >> 20;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return static_cast<int>(mebibytes > kMax ? kMax : mebibytes);
}

void DiskSpace::SetAvailableBytesForTesting(std::optional<std::uint64_t> bytes) {
    Override() = bytes;
}

}  // namespace Engine
