#pragma once

#include "engine/Events/EventHandle.h"

namespace KalvoraGames::Base {

// The frame callbacks of IUpdateSender, withheld while the sender is paused (see IPauseable).
class IPauseableUpdateSender {
public:
    virtual ~IPauseableUpdateSender() = default;
    virtual Engine::EventHandle<float>& OnUpdate() = 0;
    virtual Engine::EventHandle<float>& OnFixedUpdate() = 0;
    virtual Engine::EventHandle<float>& OnLateUpdate() = 0;
};

}  // namespace KalvoraGames::Base
