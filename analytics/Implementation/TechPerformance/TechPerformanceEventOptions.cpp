/*
 * Holds the schedule and sampling interval of the performance events, filling in default moments
 * and rejecting an unusable interval at construction.
 */
#include "analytics/Implementation/TechPerformance/TechPerformanceEventOptions.h"

#include <utility>

#include "engine/Core/Exception.h"

namespace KalvoraGames::AnalyticService {

// Only a missing list is replaced by the defaults; an empty list is kept and schedules no event.
TechPerformanceEventOptions::TechPerformanceEventOptions(std::optional<std::vector<int>> sendingMoments,
                                                         int sampleCaptureFramesInterval, std::string eventId)
    : _sendingMoments(sendingMoments ? std::move(*sendingMoments) : DefaultSendingMoments()),
      _sampleCaptureFramesInterval(sampleCaptureFramesInterval),
      _eventId(std::move(eventId)) {
    // TechPerformanceEventSender also divides by this interval when it sizes its buffers, so zero
    // must not get through.
    if (_sampleCaptureFramesInterval <= 0) {
        throw Engine::ArgumentException(
            "TechPerformanceEventOptions: the sample interval must be at least one frame, "
            "found " +
            std::to_string(_sampleCaptureFramesInterval) + ".");
    }
}

std::vector<int> TechPerformanceEventOptions::DefaultSendingMoments() {
    return {0, 1, 3, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90};
}

}  // namespace KalvoraGames::AnalyticService
