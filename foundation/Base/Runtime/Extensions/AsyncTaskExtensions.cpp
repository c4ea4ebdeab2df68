/*
 * Turns an engine operation into an awaitable task by polling: each pass of the loop waits for one
 * run of the chosen timing, then reads the progress again, until the operation is done.
 */
#include "foundation/Base/Runtime/Extensions/AsyncTaskExtensions.h"

#include <exception>

#include "engine/Core/Exception.h"
#include "engine/Tasks/Waits.h"

namespace KalvoraGames::Base {

Engine::Task<> AsyncTaskExtensions::ToAsyncTask(std::shared_ptr<Engine::AsyncOperation> operation,
                                                std::shared_ptr<IProgressReceiver> receiver,
                                                std::string message, Engine::Tasks::PlayerLoopTiming timing,
                                                Engine::CancellationToken token) {
    if (!operation) {
        throw Engine::ArgumentException("ToAsyncTask: operation is null.");
    }
    // Differs from a starting progress of 0, so that first 0 is still reported.
    float reported = -1.0f;
    auto reportProgress = [&] {
        float progress = operation->progress();
        if (receiver && progress != reported) {
            reported = progress;
            receiver->Report(progress, message);
        }
    };
    reportProgress();
    while (!operation->isDone()) {
        co_await Engine::Tasks::Yield(timing, token);
        // Comes before the next isDone test, so the last progress value is reported even if the
        // operation has failed.
        reportProgress();
    }
    if (operation->failed()) {
        std::rethrow_exception(operation->error());
    }
}

}  // namespace KalvoraGames::Base
