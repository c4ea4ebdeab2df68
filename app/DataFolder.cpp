/*
 * Tries the folder in three steps, creating, checking its type and writing a probe, and returns
 * the first failure as text.
 */
#include "app/DataFolder.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/Storage/File.h"

namespace App {

DataFolder::Status DataFolder::Prepare(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A folder that already exists is no error here.
    fs::create_directories(path, error);
    if (error) {
        return {false, "cannot create it: " + error.message()};
    }
    if (!fs::is_directory(path, error)) {
        return {false, "it is not a folder"};
    }
    const std::string probe = (fs::path(path) / kProbeFileName).string();
    try {
        Engine::File::WriteAllTextAtomic(probe, "ok\n");
        Engine::File::Delete(probe);
    } catch (const std::exception& failure) {
        // The exception's text becomes the problem, so the caller can play on without saving.
        return {false, failure.what()};
    }
    return {true, ""};
}

}  // namespace App
