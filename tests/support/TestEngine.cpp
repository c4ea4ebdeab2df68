#include "tests/support/TestEngine.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Loop/Application.h"
#include "framework/bootstrap/BaseApplicationEntry.h"
#include "game/Scripts/Installers/MainApplicationEntry.h"

namespace Testing {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvane-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("TestEngine: cannot create a temporary folder from " + pattern);
    }
    return pattern;
}

}  // namespace

TestEngine::TestEngine(double frameTimeSeconds)
    : _clock(std::make_shared<Engine::SimulatedClock>(frameTimeSeconds)),
      _loop(std::make_unique<Engine::EngineLoop>(_clock)),
      _dataPath(MakeTemporaryFolder()) {
    Engine::Application::SetPersistentDataPath(_dataPath.string());
    // A world of its own: no keyed store or entry state of an earlier test.
    Engine::KeyedAssetStore::SetMain(nullptr);
    KalvoraGames::Zelvane::MainApplicationEntry::ResetStaticState();
}

TestEngine::~TestEngine() {
    _loop.reset();
    Engine::KeyedAssetStore::SetMain(nullptr);
    // A bootstrap scene of this world installed the process's unobserved-exception logger;
    // later tests start without it.
    KalvoraGames::Bootstrap::BaseApplicationEntry::RemoveExceptionLogger();
    std::error_code ignored;
    std::filesystem::remove_all(_dataPath, ignored);
}

void TestEngine::RunFixedSteps(int count) {
    const std::int64_t target = _loop->fixedStepCount() + count;
    // Enough frames for any frame time no longer than a second per step; more means time stands still.
    const std::int64_t frameBudget = static_cast<std::int64_t>(count) * 100000 + 10;
    for (std::int64_t frame = 0; _loop->fixedStepCount() < target; ++frame) {
        if (frame >= frameBudget) {
            throw std::runtime_error("TestEngine::RunFixedSteps: no fixed steps run (is the time scale 0?)");
        }
        _loop->Step();
    }
}

}  // namespace Testing
