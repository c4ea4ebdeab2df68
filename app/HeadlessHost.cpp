#include "app/HeadlessHost.h"

#include "app/AutoplayDriver.h"
#include "app/DataFolder.h"
#include "app/ShutdownSignals.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>
#include <random>

#include <fmt/format.h>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/ContentScenes.h"
#include "engine/Assets/ProjectSettings.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/Console.h"
#include "engine/Core/WallClock.h"
#include "engine/Loop/Application.h"
#include "engine/Loop/EngineLoop.h"
#include "engine/Loop/SimulatedClock.h"
#include "engine/Loop/Time.h"
#include "engine/Motion/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Platform/QualitySettings.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Storage/Prefs.h"
#include "game/Scripts/Config/ConfigSchemas.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"
#include "game/Scripts/Installers/MainApplicationEntry.h"

namespace App {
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

// Options that are accepted but not wired to a front end yet.
const char* UnavailableOption(const CommandLineOptions& options) {
    if (!options.screenshot.empty()) {
        return "--screenshot";
    }
    if (options.window) {
        return "--window";
    }
    return nullptr;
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

}  // namespace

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
    if (const char* option = UnavailableOption(options)) {
        return Usage(err, std::string(option) + " is not available yet");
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
    auto loop = std::make_unique<Engine::EngineLoop>(std::make_shared<Engine::SimulatedClock>());
    // Headless, the wall clock the game reads (bots' noise, camera shake) runs with simulated
    // time from the start's real date, so a seed replays the same game.
    const Engine::WallClock::ScopedSource wallClock([start = Engine::WallClock::NowMilliseconds()] {
        return start + std::llround(Engine::Time::realtimeSinceStartup() * 1000.0);
    });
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
    int frames = 0;
    while (!Engine::Application::isQuitting() && ShutdownSignals::Requested() == 0) {
        if (driver) {
            driver->BeforeFrame();
            if (driver->Done()) {
                break;
            }
        } else if (frames >= options.frames) {
            break;
        }
        loop->Step();
        ++frames;
    }
    const int signal = ShutdownSignals::Requested();
    if (signal != 0) {
        err << kProgram << ShutdownSignals::Name(signal) << " received: quitting\n";
    }
    Engine::Application::Quit();
    try {
        Engine::Prefs::Save();
    } catch (const std::exception& error) {
        Engine::Console::Error(std::string("Saving preferences failed: ") + error.what());
    }

    if (driver) {
        out << fmt::format("{}autoplay, seed {}, {:.2f} s simulated\n", kProgram, seed, Engine::Time::time())
            << driver->Summary();
        if (signal != 0) {
            return kExitSignalBase + signal;
        }
        return driver->GaveUp() ? CommandLine::kExitFailure : CommandLine::kExitOk;
    }
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    out << fmt::format("{}ran {} frames, {:.2f} s simulated, scene {}, seed {}\n", kProgram, frames,
                       Engine::Time::realtimeSinceStartup(), active != nullptr ? active->name() : "(none)",
                       seed);
    return signal != 0 ? kExitSignalBase + signal : CommandLine::kExitOk;
}

}  // namespace App
