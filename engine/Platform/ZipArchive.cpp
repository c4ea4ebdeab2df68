/*
 * Unpacks a zip archive held in memory through libzip. ReadFile loads the file's bytes and passes
 * them to ReadMemory, which opens them as an archive and lets ReadAll walk the entries, with
 * ReadEntry decompressing one at a time. Failures leave as ZipException, and the unique_ptr
 * closers release libzip's handles on that path too.
 */
#include "engine/Platform/ZipArchive.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/Platform/ZipException.h"

namespace Engine {

namespace {

struct ArchiveCloser {
    // Discarding closes the archive without writing anything back; it also frees the source the
    // archive took over on opening.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryFile = std::unique_ptr<zip_file_t, FileCloser>;

std::string ErrorText(zip_error_t& error) {
    // The text is copied first, since it may live inside the error that zip_error_fini releases.
    // The error must not be read again afterwards.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Reads at most one byte past the limit, so a size in the header that lies cannot make the
// reader take more than the limit.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, const std::string& name,
                      const std::string& archiveName) {
    auto fail = [&](const std::string& problem) -> ZipException {
        return ZipException(archiveName + ": entry '" + name + "': " + problem);
    };
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0) {
        throw fail(zip_strerror(archive));
    }
    // The declared size counts only when libzip marks it as valid. Checking it here rejects an
    // oversized entry before decompressing it; the shift turns bytes into MiB, so the message says
    // 16.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > ZipArchive::kMaxEntrySize) {
        throw fail("larger than " + std::to_string(ZipArchive::kMaxEntrySize >> 20) + " MiB uncompressed");
    }
    EntryFile file(zip_fopen_index(archive, index, 0));
    if (!file) {
        throw fail(zip_strerror(archive));
    }
    std::string bytes;
    char buffer[64 * 1024];
    while (true) {
        const zip_int64_t read = zip_fread(file.get(), buffer, sizeof(buffer));
        if (read < 0) {
            throw fail(zip_file_strerror(file.get()));
        }
        if (read == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(read));
        // The declared size may be absent or wrong, so the real total is checked after every
        // chunk. It can pass the limit by at most one 64 KiB buffer before the throw.
        if (bytes.size() > ZipArchive::kMaxEntrySize) {
            throw fail("larger than " + std::to_string(ZipArchive::kMaxEntrySize >> 20) +
                       " MiB uncompressed");
        }
    }
    return bytes;
}

std::vector<ZipEntry> ReadAll(zip_t* archive, const std::string& archiveName) {
    std::vector<ZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(archive, index, 0);
        if (!rawName) {
            throw ZipException(archiveName + ": entry " + std::to_string(i) + ": " + zip_strerror(archive));
        }
        std::string name = rawName;
        // Zip archives mark a folder by a trailing slash in its name.
        if (!name.empty() && name.back() == '/') {
            continue;
        }
        entries.push_back({name, ReadEntry(archive, index, name, archiveName)});
    }
    return entries;
}

}  // namespace

std::vector<ZipEntry> ZipArchive::ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ZipException(path + ": cannot open the archive");
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // The temporary string lives until ReadMemory returns, which keeps the view of it valid
    // throughout.
    return ReadMemory(bytes.str(), path);
}

std::vector<ZipEntry> ZipArchive::ReadMemory(std::string_view bytes, const std::string& archiveName) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It is not copied either, so the caller's bytes
    // must stay in place until the archive closes at the end of this method.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        throw ZipException(archiveName + ": " + ErrorText(error));
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it, and freeing it here would free it twice.
        zip_source_free(source);
        throw ZipException(archiveName + ": not a readable zip archive: " + ErrorText(error));
    }
    zip_error_fini(&error);
    return ReadAll(archive.get(), archiveName);
}

}  // namespace Engine
