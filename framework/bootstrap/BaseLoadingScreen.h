#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"
#include "foundation/Base/Runtime/Progress/IProgressReceiver.h"

namespace KalvoraGames::Bootstrap {

// The UI shown while the application starts: it receives the start-up progress (0..1) and
// messages, and is opened and closed by the start-up sequence.
class BaseLoadingScreen : public Engine::Component, public Base::IProgressReceiver {
public:
    void Report(float value) override = 0;
    void Report(const std::string& message) override = 0;
    void Report(float value, const std::string& message) override = 0;
    virtual Engine::Task<> Open() = 0;
    virtual Engine::Task<> Close() = 0;
};

}  // namespace KalvoraGames::Bootstrap
