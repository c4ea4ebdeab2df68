#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"
#include "foundation/Base/Runtime/Progress/IProgressReceiver.h"
#include "foundation/Base/Runtime/Progress/IProgressSender.h"

namespace KalvoraGames::Base {

// The average of several progress values, each part weighing the same. Every change of a
// part is passed on to the listeners (as Report(average) or Report(message)) and then raised
// as this sender's own event. Disposing (also on destruction) stops listening to the parts
// and leaves ProgressValue at -1.
class AggregatedProgress : public IProgressSender {
public:
    explicit AggregatedProgress(std::vector<std::shared_ptr<IProgressSender>> sessions);
    ~AggregatedProgress() override;
    AggregatedProgress(const AggregatedProgress&) = delete;
    AggregatedProgress& operator=(const AggregatedProgress&) = delete;

    // Appended in order; null entries, and a missing list, are ignored.
    void AddListeners(const std::vector<std::shared_ptr<IProgressReceiver>>& listeners);
    void AddListeners(const std::vector<std::shared_ptr<IProgressReceiver>>* listeners);

    void Dispose() override;

    Engine::EventHandle<float>& OnProgressUpdated() override { return _onProgressUpdated; }
    Engine::EventHandle<const std::string&>& OnMessageUpdated() override { return _onMessageUpdated; }
    float ProgressValue() const override { return _progressValue; }

private:
    void OnPartProgress(float value);
    void OnPartMessage(const std::string& message);

    Engine::Event<float> _onProgressUpdated;
    Engine::Event<const std::string&> _onMessageUpdated;
    std::vector<std::shared_ptr<IProgressSender>> _sessions;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<std::shared_ptr<IProgressReceiver>> _progressListeners;
    float _progressValue = 0.0f;
};

}  // namespace KalvoraGames::Base
