#pragma once

#include <cstdint>

#include "engine/DI/IDisposable.h"

namespace KalvoraGames::Core {

// The frame rates the application targets; the value is the rate (ApplicationService::EFrameRate).
enum class EFrameRate : std::int32_t { FPS30 = 30, FPS60 = 60, FPSUnlimited = 999 };

// The application's target frame rate and whether it is quitting.
class IApplicationService : public virtual Engine::IDisposable {
public:
    virtual bool IsQuitting() const = 0;
    virtual void SetTargetFrameRate(EFrameRate rate) = 0;
};

}  // namespace KalvoraGames::Core
