/*
 * Stores a reported value before raising its event, so a handler that reads ProgressValue back
 * gets the new value, not the previous one.
 */
#include "foundation/Base/Runtime/Progress/Progress.h"

namespace KalvoraGames::Base {

void Progress::Report(float value) {
    _progressValue = value;
    _onProgressUpdated.Invoke(value);
}

void Progress::Report(const std::string& message) {
    _onMessageUpdated.Invoke(message);
}

void Progress::Report(float value, const std::string& message) {
    _progressValue = value;
    _onProgressUpdated.Invoke(value);
    _onMessageUpdated.Invoke(message);
}

}  // namespace KalvoraGames::Base
