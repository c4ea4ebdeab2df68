#pragma once

#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace AnalyticsTesting {

// Builds a zip archive in a temporary file and returns its bytes: tests make their archives
// at run time.
inline std::string BuildZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Test processes run in parallel: the name is unique per process and call.
    static int counter = 0;
    const auto path = std::filesystem::temp_directory_path() /
                      ("zelvane-zip-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".zip");
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        throw std::runtime_error("cannot create a test archive");
    }
    for (const auto& [name, text] : entries) {
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
    if (zip_close(archive) != 0) {
        throw std::runtime_error("cannot write the test archive " + path.string());
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::filesystem::remove(path);
    return bytes.str();
}

}  // namespace AnalyticsTesting
