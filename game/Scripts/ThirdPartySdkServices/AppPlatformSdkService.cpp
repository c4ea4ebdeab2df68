/*
 * Start-up asks the SDK for its dependency status and turns the answer into the initialized flag
 * and a log line. Exceptions from the check are caught and logged, so they do not fail the
 * start-up task.
 */
#include "game/Scripts/ThirdPartySdkServices/AppPlatformSdkService.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Core/Console.h"

namespace KalvoraGames::Zelvane {

Engine::Task<> AppPlatformSdkService::Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) {
    static_cast<void>(progressReceiver);
    // The service stays alive while its check is answered.
    const auto keepAlive = weak_from_this().lock();
    Engine::Console::Info(InitializingMessage);
    // A repeated call reports false again until its own answer arrives.
    _isInitialized = false;
    std::exception_ptr failure;
    try {
        // The handler runs inside the try, so an exception from creating the default instance is
        // also logged as a failed check.
        OnDependencyStatus(co_await Engine::AppPlatformSdk::CheckAndFixDependenciesAsync());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Engine::Console::Error(fmt::format("Could not check the {0} dependencies: {1}",
                                           Engine::AppPlatformSdk::Name, Engine::Console::Describe(failure)));
    }
}

void AppPlatformSdkService::OnDependencyStatus(Engine::AppPlatformSdk::DependencyStatus status) {
    if (status == Engine::AppPlatformSdk::DependencyStatus::Available) {
        // Created before the flag is raised, so the flag stays false if this throws.
        static_cast<void>(Engine::AppPlatformSdk::DefaultInstance());
        _isInitialized = true;
        Engine::Console::Info(InitializedMessage);
        return;
    }
    Engine::Console::Error(fmt::format("Could not resolve all {0} dependencies: {1}",
                                       Engine::AppPlatformSdk::Name, Engine::ToString(status)));
}

}  // namespace KalvoraGames::Zelvane
