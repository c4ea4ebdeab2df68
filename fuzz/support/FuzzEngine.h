#pragma once

#include <filesystem>
#include <memory>

#include "engine/Loop/EngineLoop.h"
#include "engine/Loop/SimulatedClock.h"

namespace Fuzzing {

// One engine for a whole fuzzing run: a simulated clock, a temporary persistent data folder
// (removed at exit) and a silent console, so millions of inputs neither print nor pile up
// captured lines.
class FuzzEngine {
public:
    static FuzzEngine& Get();
    ~FuzzEngine();
    FuzzEngine(const FuzzEngine&) = delete;
    FuzzEngine& operator=(const FuzzEngine&) = delete;

    Engine::EngineLoop& Loop() { return *_loop; }
    // An empty folder below the temporary one, made the persistent data folder. Two folders
    // take turns, so a reader that caches per folder reads the new one.
    const std::filesystem::path& FreshDataFolder();
    // The temporary folder itself, for files a target writes.
    const std::filesystem::path& Root() const { return _root; }

private:
    FuzzEngine();

    std::unique_ptr<Engine::EngineLoop> _loop;
    std::filesystem::path _root;
    std::filesystem::path _folders[2];
    int _turn = 0;
};

}  // namespace Fuzzing
