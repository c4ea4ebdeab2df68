#pragma once

#include <string>

namespace Engine {

// One file of an archive, read whole: its name inside the archive (with folders) and bytes.
struct ZipEntry {
    std::string name;
    std::string bytes;
};

}  // namespace Engine
