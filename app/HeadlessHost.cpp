#include "app/HeadlessHost.h"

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
#include "engine/Loop/Application.h"
#include "engine/Loop/EngineLoop.h"
#include "engine/Platform/QualitySettings.h"
#include "engine/Physics/Physics.h"
#include "engine/Loop/SimulatedClock.h"
#include "engine/Loop/Time.h"
#include "engine/Motion/Random.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Storage/Prefs.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"

namespace App {
namespace {

constexpr const char* kProgram = "zelvane: ";

int Usage(std::ostream& err, const std::string& message) {
    err << kProgram << message << "\n"
        << "Try 'zelvane --help'.\n";
    return CommandLine::kExitUsage;
}

// Options that are accepted but not wired to a front end yet.
const char* UnavailableOption(const CommandLineOptions& options) {
    if (options.autoplay) {
        return "--autoplay";
    }
    if (options.levels) {
        return "--levels";
    }
    if (!options.screenshot.empty()) {
        return "--screenshot";
    }
    if (options.window) {
        return "--window";
    }
    return nullptr;
}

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
    std::error_code folderError;
    std::filesystem::create_directories(data, folderError);
    if (folderError || !std::filesystem::is_directory(data)) {
        err << kProgram << "cannot use the data folder '" << data
            << "': " << (folderError ? folderError.message() : "not a folder") << "\n";
        return CommandLine::kExitUsage;
    }
    const int seed = options.seed ? *options.seed : static_cast<int>(std::random_device{}());

    // Constructing the loop resets the world, so everything global is set after it.
    auto loop = std::make_unique<Engine::EngineLoop>(std::make_shared<Engine::SimulatedClock>());
    Engine::Application::SetPersistentDataPath(data);
    Engine::Time::SetFixedDeltaTime(settings.fixedDeltaTime);
    Engine::Random::InitState(seed);
    Engine::Physics::LoadLayerMatrix(settings);
    Engine::QualitySettings::Apply(settings);
    Engine::ContentScenes::Install(content);
    // The race reads and resets the debug options; they exist from the first scene on.
    DebugPanelOptions::CreateCurrentOnFirstSceneLoaded();
    try {
        if (auto version = Engine::Resources::LoadText("app_version")) {
            Engine::Application::SetVersion(*version);
        }
        Engine::SceneManager::LoadScene(kFirstScene);
    } catch (const std::exception& error) {
        err << kProgram << "cannot load the " << kFirstScene << " scene: " << error.what() << "\n";
        return CommandLine::kExitUsage;
    }

    int frames = 0;
    while (frames < options.frames && !Engine::Application::isQuitting()) {
        loop->Step();
        ++frames;
    }
    Engine::Application::Quit();
    try {
        Engine::Prefs::Save();
    } catch (const std::exception& error) {
        Engine::Console::Error(std::string("Saving preferences failed: ") + error.what());
    }

    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    out << fmt::format("{}ran {} frames, {:.2f} s simulated, scene {}, seed {}\n", kProgram, frames,
                       Engine::Time::realtimeSinceStartup(), active != nullptr ? active->name() : "(none)",
                       seed);
    return CommandLine::kExitOk;
}

}  // namespace App
