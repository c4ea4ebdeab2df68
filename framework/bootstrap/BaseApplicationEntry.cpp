/*
 * Runs the application's start-up as one coroutine, from settings and composition root through the
 * registered units to closing the loading screen. Units and progress listeners are collected in
 * lists, which InitializeUnits works through and CompleteInitialization empties. BeginSample
 * records the current step, so that a failure anywhere in the sequence can be reported to the
 * listeners by name before it is rethrown.
 */
#include "framework/bootstrap/BaseApplicationEntry.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Assets/Resources.h"
#include "engine/Core/Console.h"
#include "engine/Core/Exception.h"
#include "engine/Core/TypeName.h"
#include "engine/Loop/Application.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/Tasks/UnobservedExceptions.h"
#include "engine/Tasks/Waits.h"
#include "foundation/Base/Runtime/Progress/AggregatedProgress.h"
#include "framework/bootstrap/BootstrapException.h"

namespace KalvoraGames::Bootstrap {
namespace {

// The step names serve as keys for the timing log and as the text put into the failure message.
constexpr const char* kApplySettings = "Apply Settings.";
constexpr const char* kLoadLoadingScreen = "Load Loading Screen.";
constexpr const char* kShowLoadingScreen = "Show Loading Screen.";
constexpr const char* kSetupCompositionRoot = "Setup Composition Root.";
constexpr const char* kPreInitialize = "Pre Initialize.";
constexpr const char* kInitialize = "Initialize.";
constexpr const char* kPostInitialize = "Post Initialize.";
constexpr const char* kHideLoadingScreen = "Hide Loading Screen.";
constexpr const char* kCompleteInitialization = "Complete Initialization.";

// One handle for the whole process, shared by all entries; 0 means that no logger is installed.
std::uint64_t& ExceptionLoggerHandle() {
    static std::uint64_t handle = 0;
    return handle;
}

// The loading screen component may sit on a child of its prefab, while the whole hierarchy has to
// survive a scene load.
Engine::SceneObject& RootOf(Engine::SceneObject& object) {
    return object.transform().root().sceneObject();
}

}  // namespace

void BaseApplicationEntry::InstallExceptionLogger() {
    // A second entry finds the handle set and adds nothing, so one exception is not logged twice.
    if (ExceptionLoggerHandle() == 0) {
        ExceptionLoggerHandle() = Engine::Tasks::UnobservedExceptions::AddHandler(
            [](std::exception_ptr error) { Engine::Console::Exception(error); });
    }
}

bool BaseApplicationEntry::IsExceptionLoggerInstalled() {
    return ExceptionLoggerHandle() != 0;
}

void BaseApplicationEntry::RemoveExceptionLogger() {
    if (ExceptionLoggerHandle() != 0) {
        Engine::Tasks::UnobservedExceptions::RemoveHandler(ExceptionLoggerHandle());
        ExceptionLoggerHandle() = 0;
    }
}

void BaseApplicationEntry::AddProgressListener(std::shared_ptr<Base::IProgressReceiver> listener) {
    _progressListeners.push_back(std::move(listener));
}

// The order of registration is the order of initialisation. Only the same instance is refused; two
// objects of one type are accepted.
void BaseApplicationEntry::AddInitializable(std::shared_ptr<Base::IInitializable> initializable,
                                            bool ignoreInProgress) {
    if (!initializable) {
        throw Engine::ArgumentException("AddInitializable: the initializable is null.");
    }
    for (const auto& unit : _initializablesProgress) {
        if (unit.Initializable == initializable) {
            throw BootstrapException("Can't add same instance of " + Engine::RuntimeTypeName(*initializable) +
                                     " twice.");
        }
    }
    // Each unit gets its own Progress, which InitializeUnits hands to it and, unless it is to be
    // ignored, adds to the total.
    _initializablesProgress.push_back(InitializableProgress{
        std::move(initializable), std::make_shared<Base::Progress>(), ignoreInProgress});
}

void BaseApplicationEntry::Visit(Engine::FieldVisitor& visitor) {
    visitor("_isLogReport", _isLogReport);
    visitor("_isUnloadBootstrapScene", _isUnloadBootstrapScene);
    visitor("_loadingScreenMode", _loadingScreenMode,
            {{LoadingScreenMode::MakeDontDestroy, "MakeDontDestroy"},
             {LoadingScreenMode::KillWhenEntryDestroyed, "KillWhenEntryDestroyed"},
             {LoadingScreenMode::KillWhenInitCompleted, "KillWhenInitCompleted"}});
    visitor("_loadingScreenLoadMoment", _loadingScreenLoadMoment,
            {{LoadingScreenLoadMoment::BeforeSetupCompositionRoot, "BeforeSetupCompositionRoot"},
             {LoadingScreenLoadMoment::AfterSetupCompositionRoot, "AfterSetupCompositionRoot"}});
}

void BaseApplicationEntry::Awake() {
    // Awake cannot wait, so the task is let go and start-up continues over later frames.
    RunStartup().Forget();
}

void BaseApplicationEntry::OnDestroy() {
    if (_loadingScreenMode == LoadingScreenMode::KillWhenEntryDestroyed) {
        DestroyLoadingScreen();
    }
}

Engine::Task<> BaseApplicationEntry::RunStartup() {
    // The sequence may outlive the entry's scene object (a level load destroys it).
    auto self = shared_from_this();
    _startupState = StartupState::Running;
    InstallExceptionLogger();
    if (Engine::Scene* active = Engine::SceneManager::GetActiveScene()) {
        // The name is kept instead of the pointer, because the scene may be gone by the end of the
        // sequence; it is looked up again before unloading.
        _bootstrapSceneName = active->name();
    }
    // Decides only where the load and show steps stand. A screen that needs the composition root
    // must come after it; one shown first also covers the time the root takes.
    const bool screenFirst = _loadingScreenLoadMoment == LoadingScreenLoadMoment::BeforeSetupCompositionRoot;
    std::exception_ptr failure;
    try {
        BeginSample(kApplySettings);
        ApplySettings();
        EndSample(kApplySettings);

        if (screenFirst) {
            co_await LoadLoadingScreenStep();
            co_await ShowLoadingScreenStep();
        }

        BeginSample(kSetupCompositionRoot);
        SetupCompositionRoot();
        EndSample(kSetupCompositionRoot);

        if (!screenFirst) {
            co_await LoadLoadingScreenStep();
            co_await ShowLoadingScreenStep();
        }

        BeginSample(kPreInitialize);
        co_await PreInitialize();
        EndSample(kPreInitialize);

        BeginSample(kInitialize);
        co_await InitializeUnits();
        EndSample(kInitialize);

        BeginSample(kPostInitialize);
        co_await PostInitialize();
        EndSample(kPostInitialize);

        BeginSample(kHideLoadingScreen);
        // The screen may be missing by now; the step then ends without closing anything.
        if (auto* screen = LoadingScreen.Get()) {
            co_await screen->Close();
        }
        EndSample(kHideLoadingScreen);

        BeginSample(kCompleteInitialization);
        co_await CompleteInitialization();
        EndSample(kCompleteInitialization);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        _startupState = StartupState::Failed;
        // EndSample is skipped by an exception and does not reset the step, so this is the last
        // one begun: a throw in PreInitialize reports "Pre Initialize.".
        ReportFailure(_currentStep);
        std::rethrow_exception(failure);
    }

    // A level load during start-up may already have destroyed the entry, in which case nothing is
    // unloaded here. The unload is not awaited, so the state can become Completed before the scene
    // is gone.
    if (_isUnloadBootstrapScene && !IsDestroyed() && isAttached()) {
        if (Engine::Scene* bootstrap = Engine::SceneManager::GetSceneByName(_bootstrapSceneName)) {
            Engine::SceneManager::UnloadSceneAsync(*bootstrap);
        }
    }
    if (_isLogReport) {
        Engine::Console::Info(_logger.Log().GetStringLog());
    }
    _startupState = StartupState::Completed;
}

Engine::Task<> BaseApplicationEntry::LoadLoadingScreenStep() {
    BeginSample(kLoadLoadingScreen);
    // Loading again would drop the reference to the first screen, leaving nothing to close or
    // destroy it with.
    if (LoadingScreen) {
        throw BootstrapException("Already has LoadingScreen");
    }
    LoadingScreen = co_await LoadLoadingScreen();
    BaseLoadingScreen* screen = LoadingScreen.Get();
    if (screen == nullptr) {
        throw BootstrapException("LoadLoadingScreen gave no loading screen.");
    }
    if (_loadingScreenMode == LoadingScreenMode::MakeDontDestroy) {
        Engine::SceneManager::DontDestroyOnLoad(RootOf(screen->sceneObject()));
    }
    // From here the screen receives progress like any other listener, and the list shares its
    // ownership until CompleteInitialization clears it.
    AddProgressListener(std::dynamic_pointer_cast<Base::IProgressReceiver>(screen->shared_from_this()));
    EndSample(kLoadLoadingScreen);
}

Engine::Task<> BaseApplicationEntry::ShowLoadingScreenStep() {
    BeginSample(kShowLoadingScreen);
    if (auto* screen = LoadingScreen.Get()) {
        // Sets zero progress and empty text before opening, so the screen does not appear with the
        // contents of its prefab.
        screen->Report(0.0f, "");
        co_await screen->Open();
    }
    EndSample(kShowLoadingScreen);
}

Engine::Task<Engine::Ref<BaseLoadingScreen>> BaseApplicationEntry::LoadLoadingScreen() {
    // Debug and release builds can name different prefabs.
    const std::string name = Engine::Application::isDebugBuild() ? LoadingScreenDebugTemplateName()
                                                                 : LoadingScreenReleaseTemplateName();
    std::shared_ptr<Engine::SceneObject> prefab = Engine::Resources::LoadPrefab(name);
    if (!prefab) {
        throw BootstrapException("Prefab with name: " + name + " not found.");
    }
    std::shared_ptr<Engine::SceneObject> instance = Engine::Instantiate(*prefab);
    auto* screen = instance->GetComponentInChildren<BaseLoadingScreen>(true);
    if (screen == nullptr) {
        // The copy is already in the scene, so it is removed before the throw; otherwise a failed
        // load would leave it there.
        Engine::DestroyImmediate(instance);
        throw BootstrapException("Prefab with name: " + name + " not contain component: BaseLoadingScreen");
    }
    return Engine::Task<Engine::Ref<BaseLoadingScreen>>::FromResult(Engine::Ref<BaseLoadingScreen>(screen));
}

Engine::Task<> BaseApplicationEntry::InitializeUnits() {
    std::vector<std::shared_ptr<Base::IProgressSender>> parts;
    for (const auto& unit : _initializablesProgress) {
        // Ignored units are still initialised below but do not count: of three units with one
        // ignored, two make up the total.
        if (!unit.IgnoreInprogress) {
            parts.push_back(unit.Progress);
        }
    }
    Base::AggregatedProgress aggregate(std::move(parts));
    aggregate.AddListeners(_progressListeners);

    // Registrations made while the units run start a fresh list after completion.
    const std::vector<InitializableProgress> units = _initializablesProgress;
    std::exception_ptr failure;
    std::string failedUnit;
    for (const auto& unit : units) {
        const std::string key = "Initialized: " + Engine::RuntimeShortTypeName(*unit.Initializable);
        BeginSample(key);
        try {
            // Units run strictly one after another, so a unit can rely on those registered before
            // it. What it reports to its Progress reaches the listeners through the aggregate.
            co_await unit.Initializable->Initialize(unit.Progress);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // The first failure ends the loop, so later units are never started.
            break;
        }
        for (const auto& listener : _progressListeners) {
            // Clears the text the finished unit may have left, without giving a new progress
            // value.
            listener->Report(std::string());
        }
        EndSample(key);
    }

    if (failure) {
        // The listeners keep the progress they had: a failed start-up is not shown as finished.
        ReportFailure(kInitialize);
        aggregate.Dispose();
        // Drops the registrations on the failure path too, and in KillWhenInitCompleted mode
        // removes the screen. It is not awaited, so the exception does not wait for the extra
        // frame.
        CompleteInitialization().Forget();
        throw BootstrapException("Initialization process failed. For reason see inner exception.", failure);
    }
    for (const auto& listener : _progressListeners) {
        // Set explicitly, because a unit may finish without having reported full progress, or all
        // units may be ignored.
        listener->Report(1.0f, std::string());
    }
    aggregate.Dispose();
}

Engine::Task<> BaseApplicationEntry::CompleteInitialization() {
    // Keeps the entry alive across the frame wait, which matters when the task was let go after a
    // failure.
    auto self = shared_from_this();
    _initializablesProgress.clear();
    _progressListeners.clear();
    if (_loadingScreenMode == LoadingScreenMode::KillWhenInitCompleted) {
        DestroyLoadingScreen();
    }
    co_await Engine::Tasks::NextFrame();
}

void BaseApplicationEntry::DestroyLoadingScreen() {
    if (auto* screen = LoadingScreen.Get()) {
        Engine::Destroy(&screen->sceneObject());
    }
    // Cleared even when the screen was already gone, so a repeated call finds nothing to destroy.
    LoadingScreen = nullptr;
}

void BaseApplicationEntry::BeginSample(const std::string& key) {
    // Recorded even when the timing log is off, since failure reports depend on it. After the
    // units it still holds the last unit's key until the next step begins.
    _currentStep = key;
    if (_isLogReport) {
        _logger.BeginSample(key);
    }
}

void BaseApplicationEntry::EndSample(const std::string& key) {
    if (_isLogReport) {
        _logger.EndSample(key);
    }
}

void BaseApplicationEntry::ReportFailure(const std::string& step) {
    const std::string message = fmt::format(kFailureMessageFormat, step);
    for (const auto& listener : _progressListeners) {
        // Each listener is guarded separately: one that throws neither keeps the message from the
        // others nor replaces the failure being reported.
        try {
            listener->Report(message);
        } catch (...) {
            Engine::Console::Exception(std::current_exception());
        }
    }
}

}  // namespace KalvoraGames::Bootstrap
