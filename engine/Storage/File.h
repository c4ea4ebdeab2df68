#pragma once

#include <string>

namespace Engine {

// Whole-file operations on the local file system. Paths are plain strings (absolute or
// relative to the working directory). Failures throw IOException naming the path.
class File {
public:
    // The file's bytes as text. Throws when it is missing or unreadable.
    static std::string ReadAllText(const std::string& path);
    // True when a regular file exists at the path.
    static bool Exists(const std::string& path);
    // Removes the file; a missing file is not an error.
    static void Delete(const std::string& path);
    // Renames the file, replacing an existing file at `to`.
    static void Move(const std::string& from, const std::string& to);
    // Replaces the file's content as one step: the text goes to a temporary file in the
    // same folder, which is flushed to disk and then renamed over the old file. Readers
    // see the old content or the new, never a part. On failure the temporary file is
    // removed, the old file is left as it was, and IOException is thrown.
    static void WriteAllTextAtomic(const std::string& path, const std::string& text);
    // The temporary file WriteAllTextAtomic writes first: hidden, in the target's folder.
    static std::string TemporaryPathFor(const std::string& path);
    // Removes the temporary files of `path` that writes of processes no longer running (or of
    // this one, which has no write under way when it calls this) left behind; a running
    // process's write is left alone. Failures are ignored: a leftover only takes space.
    static void RemoveStaleTemporaries(const std::string& path);
};

}  // namespace Engine
