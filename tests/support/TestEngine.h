#pragma once

#include <filesystem>
#include <memory>

#include "engine/Loop/EngineLoop.h"
#include "engine/Loop/SimulatedClock.h"
#include "tests/support/ConsoleCapture.h"

namespace Testing {

// A fresh engine world for one test: an EngineLoop on a simulated clock (1/60 s frames by
// default), a temporary persistent data folder under /tmp (removed on destruction), and the
// console captured for the engine's whole lifetime, teardown included.
class TestEngine {
public:
    explicit TestEngine(double frameTimeSeconds = Engine::SimulatedClock::kDefaultFrameTime);
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    Engine::EngineLoop& Loop() { return *_loop; }
    Engine::SimulatedClock& Clock() { return *_clock; }
    void SetFrameTime(double seconds) { _clock->SetFrameTime(seconds); }

    void Step() { _loop->Step(); }
    void RunFrames(int count) { _loop->RunFrames(count); }
    // Runs frames until at least `count` more fixed steps have run (exactly `count` while a
    // frame is no longer than the fixed step). Throws when game time does not advance.
    void RunFixedSteps(int count);

    const std::filesystem::path& DataPath() const { return _dataPath; }
    ConsoleCapture& Console() { return _console; }

private:
    ConsoleCapture _console;
    std::shared_ptr<Engine::SimulatedClock> _clock;
    std::unique_ptr<Engine::EngineLoop> _loop;
    std::filesystem::path _dataPath;
};

}  // namespace Testing
