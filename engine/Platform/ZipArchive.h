#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Platform/ZipEntry.h"

namespace Engine {

// Reads every file of a zip archive into memory (nothing is written to disk); folders are
// left out. An entry larger than kMaxEntrySize uncompressed, a damaged archive or a failed
// read throws ZipException naming the archive and the entry.
class ZipArchive {
public:
    static constexpr std::uint64_t kMaxEntrySize = std::uint64_t{16} << 20;

    ZipArchive() = delete;

    static std::vector<ZipEntry> ReadFile(const std::string& path);
    // `archiveName` names the bytes in messages.
    static std::vector<ZipEntry> ReadMemory(std::string_view bytes, const std::string& archiveName);
};

}  // namespace Engine
