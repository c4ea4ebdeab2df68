/*
 * Merges several progress senders into one. The constructor subscribes to the parts; their
 * callbacks recompute the average or forward the message, first to the added receivers and then
 * through the aggregate's own events. Dispose cuts both sides.
 */
#include "foundation/Base/Runtime/Progress/AggregatedProgress.h"

#include <utility>

namespace KalvoraGames::Base {

AggregatedProgress::AggregatedProgress(std::vector<std::shared_ptr<IProgressSender>> sessions)
    : _sessions(std::move(sessions)) {
    for (const auto& session : _sessions) {
        if (!session) {
            continue;
        }
        // The handlers capture this, so the subscriptions must be disposed before the object goes;
        // the destructor sees to that.
        _subscriptions.push_back(
            session->OnProgressUpdated().Add([this](float value) { OnPartProgress(value); }));
        _subscriptions.push_back(
            session->OnMessageUpdated().Add([this](const std::string& message) { OnPartMessage(message); }));
    }
}

AggregatedProgress::~AggregatedProgress() {
    Dispose();
}

void AggregatedProgress::AddListeners(const std::vector<std::shared_ptr<IProgressReceiver>>& listeners) {
    for (const auto& listener : listeners) {
        if (listener) {
            _progressListeners.push_back(listener);
        }
    }
}

void AggregatedProgress::AddListeners(const std::vector<std::shared_ptr<IProgressReceiver>>* listeners) {
    if (listeners != nullptr) {
        AddListeners(*listeners);
    }
}

void AggregatedProgress::Dispose() {
    for (auto& subscription : _subscriptions) {
        subscription.Dispose();
    }
    _subscriptions.clear();
    _onProgressUpdated.Clear();
    _onMessageUpdated.Clear();
    _sessions.clear();
    _progressListeners.clear();
    _progressValue = -1.0f;
}

// The reported value is ignored: the parts are read afresh, so no earlier value has to be
// remembered.
void AggregatedProgress::OnPartProgress(float) {
    float sum = 0.0f;
    for (const auto& session : _sessions) {
        if (session) {
            sum += session->ProgressValue();
        }
    }
    // Two parts at 1.0 and 0.5 give 1.5 / 2 = 0.75.
    float average = sum / static_cast<float>(_sessions.size());
    // Stored before the reports, so a listener that reads ProgressValue sees the average it is
    // being given.
    _progressValue = average;
    // A listener may dispose this aggregate: walk a copy.
    auto listeners = _progressListeners;
    for (const auto& listener : listeners) {
        listener->Report(average);
    }
    _onProgressUpdated.Invoke(average);
}

void AggregatedProgress::OnPartMessage(const std::string& message) {
    auto listeners = _progressListeners;
    for (const auto& listener : listeners) {
        listener->Report(message);
    }
    _onMessageUpdated.Invoke(message);
}

}  // namespace KalvoraGames::Base
