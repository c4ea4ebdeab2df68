#pragma once

#include <memory>

#include "engine/Platform/AppPlatformSdk.h"
#include "game/Scripts/ThirdPartySdkServices/IAppPlatformSdkService.h"

namespace KalvoraGames::Zelvane {

// Starts the app-platform SDK: checks its dependencies and, when they are available, makes
// its default application object. An unavailable answer or a failed check is logged as an
// error and start-up goes on with IsInitialized false (the game uses nothing of the SDK).
// The answer is read on the main thread. Writes to the engine console directly.
class AppPlatformSdkService final : public IAppPlatformSdkService,
                                    public std::enable_shared_from_this<AppPlatformSdkService> {
public:
    static constexpr const char* InitializingMessage = "App-platform SDK: initializing.";
    static constexpr const char* InitializedMessage = "App-platform SDK: initialized.";

    bool IsInitialized() const override { return _isInitialized; }
    Engine::Task<> Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) override;

private:
    void OnDependencyStatus(Engine::AppPlatformSdk::DependencyStatus status);

    bool _isInitialized = false;
};

}  // namespace KalvoraGames::Zelvane
