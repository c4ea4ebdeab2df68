/*
 * Picks the content folder from a fixed order of sources and keeps an optional process-wide
 * override behind a mutex. Current returns the override once Set has stored a non-empty one, and
 * otherwise runs Locate.
 */
#include "engine/Assets/ContentFolder.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Engine {
namespace {

struct State {
    std::mutex mutex;
    std::string folder;
};

State& Instance() {
    static State state;
    return state;
}

}  // namespace

std::string ContentFolder::Locate(const std::string& explicitFolder, const std::string& executablePath) {
    namespace fs = std::filesystem;
    if (!explicitFolder.empty()) {
        return explicitFolder;
    }
    // A variable that is set but empty counts as unset.
    if (const char* fromEnvironment = std::getenv("ZELVANE_CONTENT");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    std::error_code error;
    // A failed symlink read leaves an empty path, which skips the search beside the build.
    fs::path executable =
        executablePath.empty() ? fs::read_symlink("/proc/self/exe", error) : fs::path(executablePath);
    if (!executable.empty()) {
        // The program is built to <build>/app/zelvane beside the source tree's content/.
        auto besideBuild =
            (fs::absolute(executable, error).parent_path() / ".." / ".." / "content").lexically_normal();
        // For example /p/build/app/zelvane leads to /p/content.
        if (Exists(besideBuild.string())) {
            return besideBuild.string();
        }
    }
#ifdef ZELVANE_SOURCE_DIR
    return (fs::path(ZELVANE_SOURCE_DIR) / "content").string();
#else
    return "content";
#endif
}

std::string ContentFolder::Current() {
    auto& state = Instance();
    {
        std::lock_guard lock(state.mutex);
        if (!state.folder.empty()) {
            return state.folder;
        }
    }
    // The result is not stored, so the search runs again on each call until a folder is set; the
    // lock is already released here.
    return Locate();
}

void ContentFolder::Set(std::string folder) {
    auto& state = Instance();
    std::lock_guard lock(state.mutex);
    state.folder = std::move(folder);
}

bool ContentFolder::Exists(const std::string& folder) {
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

}  // namespace Engine
