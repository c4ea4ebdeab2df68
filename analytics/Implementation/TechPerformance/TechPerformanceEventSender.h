#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "analytics/Core/IAnalyticsService.h"
#include "analytics/Implementation/TechPerformance/TechPerformanceEventOptions.h"
#include "engine/Tasks/Task.h"

namespace KalvoraGames::AnalyticService {

// Samples the frame rate (from the unscaled frame time) and the memory in use (the process's
// resident size, in mebibytes) every few frames from SendEvents on, and at each sending
// moment sends one event that summarises every sample so far. Sampling ends once the last
// event has gone out; a failing send faults the task and sampling goes on. A frame time of
// zero or one that is not finite is not sampled. Make it with std::make_shared: the running
// schedule keeps the sender alive.
class TechPerformanceEventSender : public std::enable_shared_from_this<TechPerformanceEventSender> {
public:
    TechPerformanceEventSender(std::shared_ptr<IAnalyticsService> analyticsService,
                               std::optional<TechPerformanceEventOptions> options);

    // Starts sampling (the first sample at once) and runs the schedule; completes after the
    // last moment's event. Call once.
    Engine::Task<> SendEvents();

    float MinFps() const { return _minFps; }
    float MaxFps() const { return _maxFps; }
    float MinRamUsed() const { return _minRamUsed; }
    float MaxRamUsed() const { return _maxRamUsed; }
    // Medians of the samples so far (0 without samples); sorts the buffer.
    float MedianFps() { return Median(_fpsBuffer); }
    float MedianRamUsed() { return Median(_ramUsedBuffer); }
    // The system memory (megabytes) minus the largest memory sample.
    float RamAvailable() const;
    std::size_t SampleCount() const { return _fpsBuffer.size(); }

private:
    Engine::Task<> RunCapturing(std::shared_ptr<TechPerformanceEventSender> self);
    void CaptureSample();
    void SendEvent(int moment);
    static float Median(std::vector<float>& buffer);

    std::shared_ptr<IAnalyticsService> _analyticsService;
    TechPerformanceEventOptions _options;
    bool _isInitialized = false;
    std::vector<float> _fpsBuffer;
    std::vector<float> _ramUsedBuffer;
    // The event's parameters, named once and given new values at every send.
    ParameterMap _values;
    float _minFps = std::numeric_limits<float>::max();
    float _maxFps = -std::numeric_limits<float>::max();
    float _minRamUsed = std::numeric_limits<float>::max();
    float _maxRamUsed = -std::numeric_limits<float>::max();
};

}  // namespace KalvoraGames::AnalyticService
