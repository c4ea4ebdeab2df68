#include "framework/core/Services/ApplicationService.h"

#include "engine/Loop/Application.h"

namespace KalvoraGames::Core {

ApplicationService::ApplicationService() {
    // Quitting is never refused here. The flag is set by the quitting notification, which
    // comes once every wants-to-quit answer agreed: another handler may still refuse, and
    // the application would then go on running.
    _wantsToQuitHandle = Engine::Application::AddWantsToQuit([] { return true; });
    _quittingHandle = Engine::Application::AddQuitting([this] { _isQuitting = true; });
    SetTargetFrameRate(EFrameRate::FPSUnlimited);
}

ApplicationService::~ApplicationService() {
    Dispose();
}

void ApplicationService::SetTargetFrameRate(EFrameRate rate) {
    Engine::Application::SetTargetFrameRate(static_cast<int>(rate));
}

void ApplicationService::Dispose() {
    if (_wantsToQuitHandle != 0) {
        Engine::Application::RemoveWantsToQuit(_wantsToQuitHandle);
        _wantsToQuitHandle = 0;
    }
    if (_quittingHandle != 0) {
        Engine::Application::RemoveQuitting(_quittingHandle);
        _quittingHandle = 0;
    }
}

}  // namespace KalvoraGames::Core
