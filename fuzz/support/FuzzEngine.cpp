/*
 * Holds the engine that the fuzz targets share, built on the first Get and torn down at program
 * exit, with its files below one unique temporary folder.
 */
#include "fuzz/support/FuzzEngine.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/Core/Console.h"
#include "engine/Loop/Application.h"

namespace Fuzzing {

FuzzEngine& FuzzEngine::Get() {
    static FuzzEngine engine;
    return engine;
}

FuzzEngine::FuzzEngine()
    : _loop(std::make_unique<Engine::EngineLoop>(std::make_shared<Engine::SimulatedClock>())) {
    Engine::Console::SetEcho(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvane-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so pattern afterwards holds the real
    // folder name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("FuzzEngine: cannot create a temporary folder from " + pattern);
    }
    _root = pattern;
    _folders[0] = _root / "data-a";
    _folders[1] = _root / "data-b";
}

FuzzEngine::~FuzzEngine() {
    _loop.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

const std::filesystem::path& FuzzEngine::FreshDataFolder() {
    // _turn starts at 0, so the first call picks data-b, the second data-a.
    _turn = 1 - _turn;
    const auto& folder = _folders[_turn];
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    Engine::Application::SetPersistentDataPath(folder.string());
    return folder;
}

}  // namespace Fuzzing
