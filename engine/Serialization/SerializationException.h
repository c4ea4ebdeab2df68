#pragma once

#include <string>
#include <utility>

#include "engine/Core/Exception.h"

namespace Engine {

// Bad authored data: a malformed scene, prefab, catalogue or configuration file, an unknown
// component type, a dangling reference. The message reads "<file>: <path>: <problem>", where
// the path is the JSON path inside the file ("objects[2].components[0].fields._speed").
class SerializationException : public Exception {
public:
    SerializationException(std::string file, std::string path, const std::string& problem)
        : Exception(Compose(file, path, problem)),
          _file(std::move(file)),
          _path(std::move(path)),
          _problem(problem) {}

    const std::string& file() const noexcept { return _file; }
    const std::string& path() const noexcept { return _path; }
    // What is wrong, without the file and the path.
    const std::string& problem() const noexcept { return _problem; }

private:
    static std::string Compose(const std::string& file, const std::string& path, const std::string& problem) {
        std::string message = file.empty() ? std::string("<memory>") : file;
        if (!path.empty()) {
            message += ": " + path;
        }
        return message + ": " + problem;
    }

    std::string _file;
    std::string _path;
    std::string _problem;
};

}  // namespace Engine
