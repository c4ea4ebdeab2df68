#pragma once

#include <memory>

#include "game/Scripts/ThirdPartySdkServices/ISocialSdkService.h"

namespace KalvoraGames::Zelvane {

// Starts the social SDK and pauses game time while the SDK hides the game. Start-up
// completes at once (an SDK that throws faults it); the SDK's own initialisation reports
// later through InitCallback.
// Writes to the engine console directly.
class SocialSdkService final : public ISocialSdkService {
public:
    static constexpr const char* InitializingMessage = "Social SDK: initializing.";
    static constexpr const char* AlreadyInitializedMessage = "Social SDK: already initialized.";
    static constexpr const char* InitRequestedMessage = "Social SDK: initialization requested.";
    static constexpr const char* InitializedMessage = "Social SDK: initialized.";
    static constexpr const char* InitFailedMessage = "Social SDK: initializing failed.";

    // Does nothing.
    void Initialize() override {}
    Engine::Task<> Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) override;

    // The SDK's completion callback.
    static void InitCallback();
    // The SDK's visibility callback: game time stops while the game is hidden.
    static void OnHideApplication(bool isGameShown);
};

}  // namespace KalvoraGames::Zelvane
