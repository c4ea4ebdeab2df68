#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KalvoraGames::AnalyticService {

// When the tech-performance events go out (seconds of scaled time after the start, in list
// order), how many frames lie between two samples, and the event's id.
class TechPerformanceEventOptions {
public:
    static constexpr int kDefaultSampleCaptureFramesInterval = 5;
    static constexpr const char* kDefaultEventId = "LevelTechPerformance";

    // No list means the default moments. Throws Engine::ArgumentException for an interval
    // of 0 or less (the sampling loop would never wait).
    TechPerformanceEventOptions(std::optional<std::vector<int>> sendingMoments = std::nullopt,
                                int sampleCaptureFramesInterval = kDefaultSampleCaptureFramesInterval,
                                std::string eventId = kDefaultEventId);

    const std::vector<int>& SendingMoments() const { return _sendingMoments; }
    int SampleCaptureFramesInterval() const { return _sampleCaptureFramesInterval; }
    const std::string& EventId() const { return _eventId; }

    // 0, 1, 3, 5, 10, 20, ..., 90.
    static std::vector<int> DefaultSendingMoments();

private:
    std::vector<int> _sendingMoments;
    int _sampleCaptureFramesInterval;
    std::string _eventId;
};

}  // namespace KalvoraGames::AnalyticService
