#pragma once

#include <string>

#include "engine/DI/IDisposable.h"
#include "engine/Events/EventHandle.h"

namespace KalvoraGames::Base {

// A progress value that others can watch.
class IProgressSender : public virtual Engine::IDisposable {
public:
    virtual Engine::EventHandle<float>& OnProgressUpdated() = 0;
    virtual Engine::EventHandle<const std::string&>& OnMessageUpdated() = 0;
    virtual float ProgressValue() const = 0;
};

}  // namespace KalvoraGames::Base
