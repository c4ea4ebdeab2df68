/*
 * Gathers frame rate and memory samples in one coroutine while another sends summaries of them on
 * a schedule. SendEvents raises _isInitialized, starts RunCapturing detached, then waits from
 * moment to moment and calls SendEvent. Both loops share the sample buffers and the flag, and
 * clearing the flag after the last moment ends the sampling. The buffers are not emptied between
 * events, so each summary covers everything since the start.
 */
#include "analytics/Implementation/TechPerformance/TechPerformanceEventSender.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Loop/Time.h"
#include "engine/Platform/ProcessMemory.h"
#include "engine/Platform/SystemInfo.h"
#include "engine/Tasks/ReusableWait.h"
#include "engine/Tasks/Waits.h"

namespace KalvoraGames::AnalyticService {

namespace {

constexpr float kBytesToMebibytes = 1.0f / (1024.0f * 1024.0f);

}  // namespace

TechPerformanceEventSender::TechPerformanceEventSender(std::shared_ptr<IAnalyticsService> analyticsService,
                                                       std::optional<TechPerformanceEventOptions> options)
    : _analyticsService(std::move(analyticsService)),
      _options(options ? std::move(*options) : TechPerformanceEventOptions()) {
    const auto& moments = _options.SendingMoments();
    const int lastMoment =
        moments.empty() ? 0 : std::max(0, *std::max_element(moments.begin(), moments.end()));
    const int interval = _options.SampleCaptureFramesInterval();
    // Room for the samples of the whole schedule at 60 frames a second, with the samples per
    // second rounded up. A last moment of 90 and an interval of 5 give 90 * (64 / 5) = 90 * 12 =
    // 1080. At higher frame rates the vectors simply grow.
    const auto capacity =
        static_cast<std::size_t>(lastMoment) * static_cast<std::size_t>((60 + interval - 1) / interval);
    _fpsBuffer.reserve(capacity);
    _ramUsedBuffer.reserve(capacity);
    for (const char* key : {"timing_id", "median_fps", "min_fps", "max_fps", "median_ram_used",
                            "min_ram_used", "max_ram_used", "ram_available"}) {
        // SendEvent sets these same eight names, so a renamed parameter has to change in both
        // places.
        _values.Add(key, nullptr);
    }
}

Engine::Task<> TechPerformanceEventSender::SendEvents() {
    // Held in the coroutine's frame, this pointer keeps the sender alive across the waits below.
    // It is null if no shared_ptr owns the sender.
    std::shared_ptr<TechPerformanceEventSender> self = weak_from_this().lock();
    // Must be set before RunCapturing starts, since that loop tests the flag first and would end
    // without a sample.
    _isInitialized = true;
    RunCapturing(self).Forget();
    // One wait for every moment, counting scaled time as Tasks::Delay does (from the frame after
    // it begins), which would make a task, its frame and a wait record per moment.
    int startFrame = 0;
    float elapsed = 0.0f;
    float seconds = 0.0f;
    Engine::Tasks::ReusableWait delay(Engine::Tasks::PlayerLoopTiming::Update, [&] {
        if (Engine::Time::frameCount() != startFrame) {
            elapsed += Engine::Time::deltaTime();
        }
        return elapsed >= seconds;
    });
    int previous = 0;
    for (const int moment : _options.SendingMoments()) {
        // Moments count from the start, so each wait is the difference to the one before: 0, 1, 3
        // wait not at all, then 1 s, then 2 s. A moment no later than its predecessor is sent
        // without waiting.
        if (moment > previous) {
            // The wait's condition reads these three variables by reference, so they must be set
            // before the co_await; this is what lets one wait serve every moment.
            startFrame = Engine::Time::frameCount();
            elapsed = 0.0f;
            seconds = static_cast<float>(moment - previous);
            co_await delay;
        }
        SendEvent(moment);
        previous = moment;
    }
    // Releases the sampling loop, whose wait checks this flag as well as the frame count.
    _isInitialized = false;
}

// `self` keeps the sender alive while the loop runs detached.
Engine::Task<> TechPerformanceEventSender::RunCapturing(
    [[maybe_unused]] std::shared_ptr<TechPerformanceEventSender> self) {
    const int interval = _options.SampleCaptureFramesInterval();
    int sampled = 0;
    // One wait for the interval's frames (as many frame waits would make; the options keep the
    // interval above 0), ended early once the sending has finished; one record for the whole
    // loop, so sampling allocates nothing.
    Engine::Tasks::ReusableWait frames(Engine::Tasks::PlayerLoopTiming::Update, [this, &sampled, interval] {
        return !_isInitialized || Engine::Time::frameCount() - sampled >= interval;
    });
    while (_isInitialized) {
        CaptureSample();
        sampled = Engine::Time::frameCount();
        co_await frames;
    }
}

void TechPerformanceEventSender::CaptureSample() {
    const float frameTime = Engine::Time::unscaledDeltaTime();
    // Written as a negated comparison so that NaN is refused too. Returning before either push
    // keeps both buffers the same length.
    if (!(frameTime > 0.0f) || !std::isfinite(frameTime)) {
        return;
    }
    const float fps = 1.0f / frameTime;
    const float ramUsed = static_cast<float>(Engine::ProcessMemory::UsedBytes()) * kBytesToMebibytes;
    _fpsBuffer.push_back(fps);
    _ramUsedBuffer.push_back(ramUsed);
    // The limits start at the opposite ends of the float range, so the first sample replaces both.
    _minFps = std::min(_minFps, fps);
    _maxFps = std::max(_maxFps, fps);
    _minRamUsed = std::min(_minRamUsed, ramUsed);
    _maxRamUsed = std::max(_maxRamUsed, ramUsed);
}

float TechPerformanceEventSender::Median(std::vector<float>& buffer) {
    if (buffer.empty()) {
        return 0.0f;
    }
    // Sorting in place loses the order of capture, which nothing else here uses; minimum and
    // maximum are kept separately. For 30, 40, 50, 60 the middle index is 2 and the median (50 +
    // 40) / 2 = 45; for 30, 50, 60 it is index 1, 50.
    std::sort(buffer.begin(), buffer.end());
    const std::size_t middle = buffer.size() / 2;
    return buffer.size() % 2 == 0 ? (buffer[middle] + buffer[middle - 1]) / 2.0f : buffer[middle];
}

float TechPerformanceEventSender::RamAvailable() const {
    return static_cast<float>(Engine::SystemInfo::systemMemorySize()) - _maxRamUsed;
}

void TechPerformanceEventSender::SendEvent(int moment) {
    _values.Set("timing_id", moment);
    _values.Set("median_fps", MedianFps());
    _values.Set("min_fps", _minFps);
    _values.Set("max_fps", _maxFps);
    _values.Set("median_ram_used", MedianRamUsed());
    _values.Set("min_ram_used", _minRamUsed);
    _values.Set("max_ram_used", _maxRamUsed);
    _values.Set("ram_available", RamAvailable());
    _analyticsService->SendEvent(_options.EventId(), _values);
}

}  // namespace KalvoraGames::AnalyticService
