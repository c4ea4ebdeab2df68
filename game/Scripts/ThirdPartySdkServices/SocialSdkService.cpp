/*
 * Start-up activates an SDK that is already initialized, or requests initialization and leaves
 * activation to the completion callback. The callbacks are static and use no service instance, so
 * they can arrive after the service is gone.
 */
#include "game/Scripts/ThirdPartySdkServices/SocialSdkService.h"

#include "engine/Core/Console.h"
#include "engine/Loop/Time.h"
#include "engine/Platform/SocialSdk.h"

namespace KalvoraGames::Zelvane {

Engine::Task<> SocialSdkService::Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) {
    static_cast<void>(progressReceiver);
    Engine::Console::Info(InitializingMessage);
    if (Engine::SocialSdk::IsInitialized()) {
        Engine::SocialSdk::ActivateApp();
        Engine::Console::Info(AlreadyInitializedMessage);
    } else {
        Engine::SocialSdk::Init(&SocialSdkService::InitCallback, &SocialSdkService::OnHideApplication);
        Engine::Console::Info(InitRequestedMessage);
    }
    co_return;
}

void SocialSdkService::InitCallback() {
    if (Engine::SocialSdk::IsInitialized()) {
        Engine::SocialSdk::ActivateApp();
        Engine::Console::Info(InitializedMessage);
    } else {
        Engine::Console::Info(InitFailedMessage);
    }
}

void SocialSdkService::OnHideApplication(bool isGameShown) {
    // Showing the game sets the scale to 1 whatever it was before hiding: 0.5 comes back as 1.
    Engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace KalvoraGames::Zelvane
