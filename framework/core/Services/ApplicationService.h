#pragma once

#include <cstdint>

#include "framework/core/Services/IApplicationService.h"

namespace KalvoraGames::Core {

// Sets the engine's target frame rate (unlimited from the start) and follows the engine's
// quit notifications. IsQuitting becomes true when the engine quits and stays true; the
// service never refuses a quit.
class ApplicationService : public IApplicationService {
public:
    // The design names the rates ApplicationService::EFrameRate.
    using EFrameRate = Core::EFrameRate;

    ApplicationService();
    ~ApplicationService() override;
    ApplicationService(const ApplicationService&) = delete;
    ApplicationService& operator=(const ApplicationService&) = delete;

    bool IsQuitting() const override { return _isQuitting; }
    void SetTargetFrameRate(EFrameRate rate) override;
    // Unsubscribes from the engine's notifications; a second call does nothing.
    void Dispose() override;

private:
    bool _isQuitting = false;
    std::uint64_t _wantsToQuitHandle = 0;
    std::uint64_t _quittingHandle = 0;
};

}  // namespace KalvoraGames::Core
