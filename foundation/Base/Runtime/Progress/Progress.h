#pragma once

#include <string>

#include "engine/Events/Event.h"
#include "foundation/Base/Runtime/Progress/IProgressReceiver.h"
#include "foundation/Base/Runtime/Progress/IProgressSender.h"

namespace KalvoraGames::Base {

// A progress value with listeners. Values are stored as given (not clamped); 0 at first.
class Progress : public IProgressReceiver, public IProgressSender {
public:
    // Stores the value, then raises OnProgressUpdated.
    void Report(float value) override;
    // Raises OnMessageUpdated only; the value is unchanged.
    void Report(const std::string& message) override;
    // Stores the value, raises OnProgressUpdated, then OnMessageUpdated.
    void Report(float value, const std::string& message) override;
    // Nothing to release.
    void Dispose() override {}

    Engine::EventHandle<float>& OnProgressUpdated() override { return _onProgressUpdated; }
    Engine::EventHandle<const std::string&>& OnMessageUpdated() override { return _onMessageUpdated; }
    float ProgressValue() const override { return _progressValue; }

private:
    Engine::Event<float> _onProgressUpdated;
    Engine::Event<const std::string&> _onMessageUpdated;
    float _progressValue = 0.0f;
};

}  // namespace KalvoraGames::Base
