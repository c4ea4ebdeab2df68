/*
 * Implements File on POSIX calls, with errno values turned into IOException. For an atomic write,
 * WriteAllTextAtomic takes a lock, gets its paths from a one-entry cache and keeps the temporary
 * file in a guard that deletes it unless the rename succeeded. The temporary's name is the prefix
 * from TemporaryPrefix, the process id and ".tmp"; RemoveStaleTemporaries parses the same pattern
 * to find whose leftover a file is, so the two must change together.
 */
#include "engine/Storage/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string_view>

#include "engine/Storage/IOException.h"

namespace Engine {
namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw IOException(what + " '" + path + "': " + Reason(error));
}

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& path) : _path(path) {}
    ~TemporaryFile() {
        if (_fd >= 0) {
            ::close(_fd);
        }
        if (!_released) {
            ::unlink(_path.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return _path; }
    int fd() const { return _fd; }
    void SetFd(int fd) { _fd = fd; }
    // Forgets the descriptor even when close fails, so the destructor cannot close a number that
    // may since have been given to another file.
    int Close() {
        int result = ::close(_fd);
        _fd = -1;
        return result;
    }
    void Release() { _released = true; }

private:
    // Not a copy: the string given to the constructor must outlive this guard. The writer passes
    // the cached path, which stays put while its lock is held.
    const std::string& _path;
    int _fd = -1;
    bool _released = false;
};

// Hidden, beside the target, named after it (and then the process). Long names are cut so the
// temporary name stays within the file system's limit whenever the target's does.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    // With two dots, a process id of up to 10 digits and ".tmp", the name is at most 216 bytes.
    // For "save.json" the prefix is ".save.json.".
    constexpr std::size_t kMaxStem = 200;
    return "." + target.filename().string().substr(0, kMaxStem) + ".";
}

// Makes the rename itself durable; failure here does not undo a completed replace.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The paths a write of the target needs. The last target's are kept: a file saved again and
// again (the preferences) works them out once per process.
struct WritePaths {
    std::string target;
    pid_t process = 0;
    std::string temporary;
    std::string folder;
};

// The cache has no lock of its own, so callers must hold the writer's. The returned reference
// shows new values once another path is asked for.
const WritePaths& WritePathsFor(const std::string& path) {
    static WritePaths paths;
    // The process id is part of the key because a forked child inherits the cache and would
    // otherwise use its parent's temporary name.
    if (paths.target != path || paths.process != ::getpid()) {
        paths.temporary = File::TemporaryPathFor(path);
        const auto folder = std::filesystem::path(path).parent_path();
        // A bare file name has no parent, and an empty string cannot be opened as a folder.
        paths.folder = folder.empty() ? "." : folder.string();
        paths.target = path;
        paths.process = ::getpid();
    }
    return paths;
}

}  // namespace

std::string File::ReadAllText(const std::string& path) {
    std::error_code error;
    // Opening a directory as a stream can succeed and fail only on reading, so it is refused first
    // with a clear reason.
    if (std::filesystem::is_directory(path, error)) {
        Fail("Cannot read", path, EISDIR);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("Cannot read", path, errno != 0 ? errno : ENOENT);
    }
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, as nothing was inserted. Only `in` is tested
    // afterwards, so the result is an empty string.
    text << in.rdbuf();
    if (in.bad()) {
        Fail("Cannot read", path, EIO);
    }
    return text.str();
}

bool File::Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void File::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Fail("Cannot delete", path, errno);
    }
}

void File::Move(const std::string& from, const std::string& to) {
    // rename does not cross file systems; such a move fails with EXDEV instead of copying.
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        throw IOException("Cannot move '" + from + "' to '" + to + "': " + Reason(errno));
    }
}

std::string File::TemporaryPathFor(const std::string& path) {
    auto target = std::filesystem::path(path);
    // For "saves/a.json" in process 42 this leads to "saves/.a.json.42.tmp".
    auto name = TemporaryPrefix(target) + std::to_string(::getpid()) + ".tmp";
    return (target.parent_path() / name).string();
}

void File::RemoveStaleTemporaries(const std::string& path) {
    const auto target = std::filesystem::path(path);
    const std::string prefix = TemporaryPrefix(target);
    constexpr std::string_view kSuffix = ".tmp";
    std::error_code error;
    auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    // The error_code forms keep an unreadable folder from throwing; an error just ends the walk.
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The length test guards the subtraction below. ".a.json.tmp" matches both prefix
        // ".a.json." and suffix ".tmp" by sharing a dot, and 11 - 8 - 4 would wrap around.
        if (!name.starts_with(prefix) || !name.ends_with(kSuffix) ||
            name.size() <= prefix.size() + kSuffix.size()) {
            continue;
        }
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
        // Nine digits always fit the conversion. The digit test also spares other targets' files:
        // for target "a", ".a.json.42.tmp" matches the prefix but leaves "json.42".
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const auto pid = static_cast<pid_t>(std::stol(digits));
        // Signal 0 sends nothing and only tests that the process exists; EPERM means it exists but
        // belongs to someone else.
        const bool running = pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
        if (!running && it->is_regular_file(error)) {
            ::unlink(it->path().c_str());
        }
    }
}

void File::WriteAllTextAtomic(const std::string& path, const std::string& text) {
    // One writer at a time in this process, so the temporary name is never shared.
    static std::mutex writing;
    std::lock_guard lock(writing);
    const WritePaths& paths = WritePathsFor(path);
    // Declared after the lock and so destroyed before it, which keeps the clean-up inside the
    // locked section.
    TemporaryFile temporary(paths.temporary);
    // A temporary left by a crashed run is overwritten; a link there is not followed.
    int fd = ::open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        int error = errno;
        temporary.Release();  // nothing was created
        Fail("Cannot write", path, error);
    }
    temporary.SetFd(fd);

    const char* data = text.data();
    std::size_t left = text.size();
    // write may take only part of the data, so the loop continues from where it stopped. Empty
    // text skips it and produces an empty file.
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("Cannot write", path, errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(fd) != 0) {
        Fail("Cannot flush", path, errno);
    }
    // Closed here and not left to the destructor, which ignores errors: a failed close must stop
    // the replacement.
    if (temporary.Close() != 0) {
        Fail("Cannot write", path, errno);
    }
    if (::rename(temporary.path().c_str(), path.c_str()) != 0) {
        Fail("Cannot replace", path, errno);
    }
    temporary.Release();
    SyncFolder(paths.folder);
}

}  // namespace Engine
