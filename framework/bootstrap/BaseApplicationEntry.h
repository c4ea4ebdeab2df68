#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"
#include "foundation/Base/Runtime/Initialization/IInitializable.h"
#include "foundation/Base/Runtime/Progress/IProgressReceiver.h"
#include "foundation/Base/Runtime/Progress/Progress.h"
#include "framework/bootstrap/BaseLoadingScreen.h"
#include "framework/bootstrap/ILogReadOnly.h"
#include "framework/bootstrap/Logger.h"

namespace KalvoraGames::Bootstrap {

// The scene component that starts the application. When the bootstrap scene wakes it, it runs
// one fire-and-forget sequence of timed steps:
//   1 the unobserved-task-error logger is installed (process-wide: it stays after this entry is
//     destroyed, since the first level load destroys the bootstrap scene);
//   2 the active scene is remembered;
//   3 "Apply Settings."        ApplySettings
//   4 "Load Loading Screen." and "Show Loading Screen."   (here, by default)
//   5 "Setup Composition Root." SetupCompositionRoot (registers the initialisables)
//   6 the two loading-screen steps, when set to come after the composition root
//   7 "Pre Initialize."        PreInitialize
//   8 "Initialize."            each registered unit in turn, under one aggregated progress
//   9 "Post Initialize."       PostInitialize
//  10 "Hide Loading Screen."   the screen's Close
//  11 "Complete Initialization." lists emptied, screen destroyed when so set, one frame
//  12 the bootstrap scene unloaded, when so set
//  13 the timing report written to the console, when so set.
// A step that fails ends the sequence: the listeners (the loading screen) are told
// "Start-up failed at '<step>'." with the progress left where it was, and the error reaches the
// console through the unobserved-error logger.
//
// Derived entries supply the content through the protected virtual operations.
class BaseApplicationEntry : public Engine::Component {
public:
    enum class LoadingScreenMode : std::uint8_t {
        MakeDontDestroy = 0,         // survives scene loads; never destroyed by the entry
        KillWhenEntryDestroyed = 1,  // destroyed with the entry
        KillWhenInitCompleted = 2,   // destroyed when the initialisation completes
    };
    enum class LoadingScreenLoadMoment : std::uint8_t {
        BeforeSetupCompositionRoot = 0,
        AfterSetupCompositionRoot = 1,
    };
    // One registered start-up unit.
    struct InitializableProgress {
        std::shared_ptr<Base::IInitializable> Initializable;
        std::shared_ptr<Base::Progress> Progress;
        // The unit runs, but its progress is left out of the aggregate.
        bool IgnoreInprogress = false;
    };
    enum class StartupState : std::uint8_t { NotStarted, Running, Completed, Failed };

    static constexpr const char* kFailureMessageFormat = "Start-up failed at '{0}'.";

    BaseApplicationEntry() = default;

    // Appends a receiver of the aggregated start-up progress (duplicates allowed).
    void AddProgressListener(std::shared_ptr<Base::IProgressReceiver> listener);

    // The authored settings; set them before the entry's object wakes.
    bool isLogReport() const noexcept { return _isLogReport; }
    void SetIsLogReport(bool value) { _isLogReport = value; }
    bool isUnloadBootstrapScene() const noexcept { return _isUnloadBootstrapScene; }
    void SetIsUnloadBootstrapScene(bool value) { _isUnloadBootstrapScene = value; }
    LoadingScreenMode loadingScreenMode() const noexcept { return _loadingScreenMode; }
    void SetLoadingScreenMode(LoadingScreenMode mode) { _loadingScreenMode = mode; }
    LoadingScreenLoadMoment loadingScreenLoadMoment() const noexcept { return _loadingScreenLoadMoment; }
    void SetLoadingScreenLoadMoment(LoadingScreenLoadMoment moment) { _loadingScreenLoadMoment = moment; }

    StartupState startupState() const noexcept { return _startupState; }

    void Visit(Engine::FieldVisitor& visitor) override;

    // The process-wide logger of unobserved task errors (each written to the console at
    // exception level). Installed by the first entry that wakes; kept until removed here.
    static bool IsExceptionLoggerInstalled();
    static void RemoveExceptionLogger();

protected:
    virtual std::string LoadingScreenReleaseTemplateName() const { return "DefaultReleaseLoadingScreen"; }
    virtual std::string LoadingScreenDebugTemplateName() const { return "DefaultDebugLoadingScreen"; }
    // Default: an instance of the built-in prefab resource of the debug or release name (by
    // Engine::Application::isDebugBuild), holding any BaseLoadingScreen.
    virtual Engine::Task<Engine::Ref<BaseLoadingScreen>> LoadLoadingScreen();
    virtual Engine::Task<> PreInitialize() { return Engine::Task<>::CompletedTask(); }
    virtual Engine::Task<> PostInitialize() { return Engine::Task<>::CompletedTask(); }
    virtual void ApplySettings() {}
    virtual void SetupCompositionRoot() {}

    // Registers a start-up unit; the same object twice throws BootstrapException.
    void AddInitializable(std::shared_ptr<Base::IInitializable> initializable, bool ignoreInProgress);
    ILogReadOnly& LoadingLog() { return _logger.Log(); }
    const ILogReadOnly& LoadingLog() const { return _logger.Log(); }

    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<BaseLoadingScreen> LoadingScreen;

private:
    Engine::Task<> RunStartup();
    Engine::Task<> LoadLoadingScreenStep();
    Engine::Task<> ShowLoadingScreenStep();
    Engine::Task<> InitializeUnits();
    Engine::Task<> CompleteInitialization();
    void DestroyLoadingScreen();
    void BeginSample(const std::string& key);
    void EndSample(const std::string& key);
    void ReportFailure(const std::string& step);
    static void InstallExceptionLogger();

    bool _isLogReport = true;
    bool _isUnloadBootstrapScene = false;
    LoadingScreenMode _loadingScreenMode = LoadingScreenMode::MakeDontDestroy;
    LoadingScreenLoadMoment _loadingScreenLoadMoment = LoadingScreenLoadMoment::BeforeSetupCompositionRoot;
    std::vector<InitializableProgress> _initializablesProgress;
    std::vector<std::shared_ptr<Base::IProgressReceiver>> _progressListeners;
    Logger _logger;
    StartupState _startupState = StartupState::NotStarted;
    std::string _currentStep;
    std::string _bootstrapSceneName;
};

}  // namespace KalvoraGames::Bootstrap
