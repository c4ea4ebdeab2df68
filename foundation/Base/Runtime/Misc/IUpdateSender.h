#pragma once

#include "engine/Events/EventHandle.h"

namespace KalvoraGames::Base {

// Frame callbacks as events, for objects that are not scene components. Each listener takes
// the time step in seconds. Subscribe with Add (the same listener twice runs twice per
// raise); Remove takes out the most recently added equal listener and ignores one that is not
// there.
class IUpdateSender {
public:
    virtual ~IUpdateSender() = default;
    // Once per rendered frame, with the frame time step.
    virtual Engine::EventHandle<float>& OnUpdate() = 0;
    // Once per fixed physics step, with the fixed time step.
    virtual Engine::EventHandle<float>& OnFixedUpdate() = 0;
    // Once per frame after every per-frame update, with the frame time step.
    virtual Engine::EventHandle<float>& OnLateUpdate() = 0;
};

}  // namespace KalvoraGames::Base
