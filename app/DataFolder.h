#pragma once

#include <string>

namespace App {

// The persistent data folder as the program finds it at start: created when missing, then
// checked by writing (and removing) a small file the way saves are written, so that a
// read-only, full or uncreatable folder is found before the game's first save.
class DataFolder {
public:
    static constexpr const char* kProbeFileName = ".zelvane-write-check";

    struct Status {
        bool writable = false;
        std::string problem;  // why saves cannot go there; empty when writable
    };

    static Status Prepare(const std::string& path);
};

}  // namespace App
