#pragma once

#include <memory>
#include <string>

#include "engine/Scene/AsyncOperation.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/PlayerLoopTiming.h"
#include "engine/Tasks/Task.h"
#include "foundation/Base/Runtime/Progress/IProgressReceiver.h"

namespace KalvoraGames::Base {

class AsyncTaskExtensions {
public:
    AsyncTaskExtensions() = delete;

    // A task that ends with the engine operation (rethrowing its failure). The operation's
    // progress is checked at every run of `timing` and each new value p is reported as
    // Report(p, message) to the receiver (which may be null). The token ends the wait, not
    // the operation.
    static Engine::Task<> ToAsyncTask(
        std::shared_ptr<Engine::AsyncOperation> operation, std::shared_ptr<IProgressReceiver> receiver,
        std::string message, Engine::Tasks::PlayerLoopTiming timing = Engine::Tasks::PlayerLoopTiming::Update,
        Engine::CancellationToken token = {});
};

}  // namespace KalvoraGames::Base
