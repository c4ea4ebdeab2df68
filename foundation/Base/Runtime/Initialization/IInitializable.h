#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "foundation/Base/Runtime/Progress/IProgressReceiver.h"

namespace KalvoraGames::Base {

// A service with asynchronous start-up work. It reports its own progress (0 to 1) and
// messages into the receiver it is given; a failure faults the returned task.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual Engine::Task<> Initialize(std::shared_ptr<IProgressReceiver> progressReceiver) = 0;
};

}  // namespace KalvoraGames::Base
