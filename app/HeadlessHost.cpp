#include "app/HeadlessHost.h"

#include "app/AutoplayDriver.h"
#include "app/DataFolder.h"
#include "app/ScreenReader.h"
#include "app/ShutdownSignals.h"
#include "app/WindowHost.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include <fmt/format.h>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/ContentScenes.h"
#include "engine/Assets/ProjectSettings.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/Console.h"
#include "engine/Core/WallClock.h"
#include "engine/DI/ProjectContext.h"
#include "engine/Loop/Application.h"
#include "engine/Loop/EngineLoop.h"
#include "engine/Platform/QualitySettings.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/PngImage.h"
#include "engine/Rendering/RenderPipelineAsset.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Loop/RealClock.h"
#include "engine/Loop/SimulatedClock.h"
#include "engine/Loop/Time.h"
#include "engine/Motion/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Platform/QualitySettings.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Storage/Prefs.h"
#include "ui-service/Runtime/Core/IUIService.h"
#include "game/Scripts/Config/ConfigSchemas.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"
#include "game/Scripts/Installers/MainApplicationEntry.h"

namespace App {

namespace {

// An open widget tree and the UI service hold each other: before the world goes, every
// widget is closed and the service gets the frames in which it lets closed widgets go.
class WidgetsClosedAtExit {
public:
    explicit WidgetsClosedAtExit(Engine::EngineLoop& loop) : _loop(loop) {}
    WidgetsClosedAtExit(const WidgetsClosedAtExit&) = delete;
    WidgetsClosedAtExit& operator=(const WidgetsClosedAtExit&) = delete;
    ~WidgetsClosedAtExit() {
        try {
            Close();
        } catch (const std::exception& error) {
            Engine::Console::Error(std::string("closing the widgets at exit: ") + error.what());
        }
    }

private:
    static constexpr int kMaxFrames = 600;

    void Close() {
        if (!Engine::DI::ProjectContext::HasContainer()) {
            return;
        }
        auto ui = Engine::DI::ProjectContext::Container()->TryResolve<KalvoraGames::UISystem::IUIService>();
        if (ui == nullptr) {
            return;
        }
        auto close = ui->CloseAllAsync();
        for (int frame = 0; frame < kMaxFrames && !close.IsCompleted(); ++frame) {
            _loop.Step();
        }
        _loop.Step();
    }

    Engine::EngineLoop& _loop;
};

}  // namespace
namespace {

constexpr const char* kProgram = "zelvane: ";
constexpr int kDefaultLevels = 3;
// A run ended by a signal exits as shells report such an end: 128 + the signal's number.
constexpr int kExitSignalBase = 128;

int Usage(std::ostream& err, const std::string& message) {
    err << kProgram << message << "\n"
        << "Try 'zelvane --help'.\n";
    return CommandLine::kExitUsage;
}

// The console's echo for the run, as it was afterwards (tests run the host in-process).
class ConsoleEcho {
public:
    explicit ConsoleEcho(bool echo) : _previous(Engine::Console::Echo()) { Engine::Console::SetEcho(echo); }
    ~ConsoleEcho() { Engine::Console::SetEcho(_previous); }
    ConsoleEcho(const ConsoleEcho&) = delete;
    ConsoleEcho& operator=(const ConsoleEcho&) = delete;

private:
    bool _previous;
};

void SavePreferences() {
    try {
        Engine::Prefs::Save();
    } catch (const std::exception& error) {
        Engine::Console::Error(std::string("Saving preferences failed: ") + error.what());
    }
}

// Only a screenshot is drawn headless, and only once, after the last frame: the picture
// depends on the state at the end of a frame alone (trails and effects keep their own
// history). Null when none was asked for or the context cannot be opened (said on `err`).
std::unique_ptr<Engine::RenderSystem> OpenHeadlessRenderer(const CommandLineOptions& options,
                                                           std::ostream& err) {
    if (options.screenshot.empty()) {
        return nullptr;
    }
    std::string reason;
    auto renderer = Engine::RenderSystem::OpenHeadless(reason);
    if (!renderer) {
        err << kProgram << "no pictures: the headless drawing context cannot be opened (" << reason
            << "); running on without them\n";
        return nullptr;
    }
    renderer->SetRenderPipeline(Engine::RenderPipelineAsset::FromContent());
    return renderer;
}

// Frames on the simulated clock until `beforeFrame` says no, or --frames have run when
// nothing drives the game. Returns the frames run.
int PlayHeadless(Engine::EngineLoop& loop, const CommandLineOptions& options, bool driven,
                 const std::function<bool()>& beforeFrame) {
    int frames = 0;
    while (!Engine::Application::isQuitting() && beforeFrame() && (driven || frames < options.frames)) {
        loop.Step();
        ++frames;
    }
    return frames;
}

// Frames in the window until it closes, `beforeFrame` says no or --frames (when given) have
// run. The title follows the level the screen names. Under the driver the mouse is left out:
// the driver's fingers are the only ones. Returns the frames run.
int PlayInWindow(WindowHost& window, Engine::EngineLoop& loop, const CommandLineOptions& options, bool driven,
                 const std::function<bool()>& beforeFrame) {
    window.SetMouseIsFinger(!driven);
    return window.Run(loop, options.framesSet ? options.frames : -1, [&] {
        if (const auto level = ScreenReader::ShownLevel()) {
            window.SetTitle(WindowHost::TitleForLevel(*level));
        }
        return beforeFrame();
    });
}

}  // namespace

int HeadlessHost::WriteScreenshot(Engine::RenderSystem* renderer, const std::string& path, std::ostream& out,
                                  std::ostream& err) {
    Engine::PngImage image;
    if (renderer != nullptr) {
        image.pixels = renderer->ReadPixels(image.width, image.height);
    }
    if (image.pixels.empty()) {
        err << kProgram << "no screenshot written to " << path << ": nothing was drawn\n";
        return CommandLine::kExitFailure;
    }
    try {
        image.Write(path);
    } catch (const std::exception& error) {
        err << kProgram << error.what() << "\n";
        return CommandLine::kExitFailure;
    }
    out << kProgram << "screenshot " << image.width << "x" << image.height << " written to " << path << "\n";
    return CommandLine::kExitOk;
}

std::string HeadlessHost::DefaultDataFolder() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return (fs::path(xdg) / kDataFolderName).string();
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return (fs::path(home) / ".local" / "share" / kDataFolderName).string();
    }
    return kDataFolderName;
}

int HeadlessHost::Main(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    auto parsed = CommandLine::Parse(arguments);
    if (!parsed.ok()) {
        return Usage(err, parsed.error);
    }
    return Run(parsed.options, out, err);
}

int HeadlessHost::Run(const CommandLineOptions& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << CommandLine::Usage();
        return CommandLine::kExitOk;
    }

    const std::string content = Engine::ContentFolder::Locate(options.contentFolder);
    if (!Engine::ContentFolder::Exists(content)) {
        err << kProgram << "content folder not found: " << content << "\n";
        return CommandLine::kExitUsage;
    }
    Engine::ProjectSettings settings;
    try {
        settings = Engine::ProjectSettings::Load(content);
    } catch (const std::exception& error) {
        err << kProgram << "broken content: " << error.what() << "\n";
        return CommandLine::kExitUsage;
    }

    const std::string data = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    const DataFolder::Status folder = DataFolder::Prepare(data);
    if (!folder.writable) {
        err << kProgram << "cannot save in the data folder '" << data << "' (" << folder.problem
            << "); playing on without saving\n";
    }
    const int seed = options.seed ? *options.seed : static_cast<int>(std::random_device{}());

    // From here on a signal ends the run the normal way, even during start-up.
    ShutdownSignals signals;
    // Made before the loop so that it also silences the world's teardown.
    const ConsoleEcho echo(!options.quiet);
    // Constructing the loop resets the world, so everything global is set after it.
    std::shared_ptr<Engine::IClock> clock;
    if (options.window) {
        clock = std::make_shared<Engine::RealClock>();
    } else {
        clock = std::make_shared<Engine::SimulatedClock>();
    }
    auto loop = std::make_unique<Engine::EngineLoop>(clock);
    // Headless, the wall clock the game reads (bots' noise, camera shake) runs with simulated
    // time from the start's real date, so a seed replays the same game.
    std::optional<Engine::WallClock::ScopedSource> wallClock;
    if (!options.window) {
        wallClock.emplace([start = Engine::WallClock::NowMilliseconds()] {
            return start + std::llround(Engine::Time::realtimeSinceStartup() * 1000.0);
        });
    }
    const WidgetsClosedAtExit widgetsClosed(*loop);
    Engine::Application::SetPersistentDataPath(data);
    Engine::Application::SetPersistentDataReadOnly(!folder.writable);
    Engine::Time::SetFixedDeltaTime(settings.fixedDeltaTime);
    Engine::Random::InitState(seed);
    Engine::Physics::LoadLayerMatrix(settings);
    Engine::QualitySettings::Apply(settings);
    Engine::ContentScenes::Install(content);
    if (!ConfigTables::ConfigSchemas::LoadDatabase(content + "/config/database.json")) {
        err << kProgram << "broken content: the configuration tables of " << content << " were refused\n";
        return CommandLine::kExitUsage;
    }
    // The race reads and resets the debug options; they exist from the first scene on.
    DebugPanelOptions::CreateCurrentOnFirstSceneLoaded();
    KalvoraGames::Zelvane::MainApplicationEntry::ResetStaticState();
    try {
        if (auto version = Engine::Resources::LoadText("app_version")) {
            Engine::Application::SetVersion(*version);
        }
        Engine::SceneManager::LoadScene(kFirstScene);
    } catch (const std::exception& error) {
        err << kProgram << "cannot load the " << kFirstScene << " scene: " << error.what() << "\n";
        return CommandLine::kExitUsage;
    }

    std::unique_ptr<AutoplayDriver> driver;
    if (options.autoplay) {
        driver = std::make_unique<AutoplayDriver>(options.levels.value_or(kDefaultLevels),
                                                  options.quiet ? nullptr : &out);
    }
    // Before every frame, in the window and headless alike: false ends the run.
    const std::function<bool()> beforeFrame = [&driver] {
        if (ShutdownSignals::Requested() != 0) {
            return false;
        }
        if (driver) {
            driver->BeforeFrame();
            return !driver->Done();
        }
        return true;
    };
    std::unique_ptr<WindowHost> window;
    std::unique_ptr<Engine::RenderSystem> headlessRenderer;
    Engine::RenderSystem* renderer = nullptr;
    int frames = 0;
    if (options.window) {
        std::string reason;
        window = WindowHost::Open(reason);
        if (!window) {
            err << kProgram << "cannot open the window: " << reason << "\n";
            return CommandLine::kExitFailure;
        }
        frames = PlayInWindow(*window, *loop, options, driver != nullptr, beforeFrame);
        renderer = &window->Renderer();
    } else {
        headlessRenderer = OpenHeadlessRenderer(options, err);
        frames = PlayHeadless(*loop, options, driver != nullptr, beforeFrame);
        if (headlessRenderer && frames > 0) {
            headlessRenderer->Render();
        }
        renderer = headlessRenderer.get();
    }
    const int signal = ShutdownSignals::Requested();
    if (signal != 0) {
        err << kProgram << ShutdownSignals::Name(signal) << " received: quitting\n";
    }
    Engine::Application::Quit();
    int exitCode = CommandLine::kExitOk;
    if (!options.screenshot.empty()) {
        exitCode = WriteScreenshot(renderer, options.screenshot, out, err);
    }
    window.reset();
    SavePreferences();

    if (driver) {
        // In the window the game's clock is the wall clock.
        out << (options.window ? fmt::format("{}autoplay in the window, seed {}, {:.2f} s of real time\n",
                                             kProgram, seed, Engine::Time::realtimeSinceStartup())
                               : fmt::format("{}autoplay, seed {}, {:.2f} s simulated\n", kProgram, seed,
                                             Engine::Time::time()))
            << driver->Summary();
        if (signal != 0) {
            return kExitSignalBase + signal;
        }
        return driver->GaveUp() ? CommandLine::kExitFailure : exitCode;
    }
    if (options.window) {
        out << fmt::format("{}ran {} frames in the window\n", kProgram, frames);
    } else {
        const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
        out << fmt::format("{}ran {} frames, {:.2f} s simulated, scene {}, seed {}\n", kProgram, frames,
                           Engine::Time::realtimeSinceStartup(),
                           active != nullptr ? active->name() : "(none)", seed);
    }
    return signal != 0 ? kExitSignalBase + signal : exitCode;
}

}  // namespace App
