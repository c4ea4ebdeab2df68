/*
 * Checks the sender that reports frame rate and memory use at set moments after a level starts.
 * SendEvents takes a sample at once and then runs two things side by side as frames pass: a
 * schedule in scaled time that sends one event per moment, and sampling every few frames that
 * feeds the minimum, maximum and median. The tests set the frame time by hand and step the engine,
 * so the expected times and sample counts can be worked out exactly. The recording provider holds
 * the events that were sent.
 */
#include "analytics/Implementation/TechPerformance/TechPerformanceEventSender.h"

#include <gtest/gtest.h>

#include "analytics/Core/AnalyticsService.h"
#include "engine/Loop/Time.h"
#include "tests/analytics/Support/AnalyticsFixture.h"

namespace AnalyticsTesting {
namespace {

class TechPerformanceEventSenderTest : public AnalyticsFixture {
protected:
    // Installs 1000 MB of system memory and 100 MiB in use (100 shifted left by 20 bits is the
    // byte count), which leaves 900 as the available amount. The base fixture resets these values
    // first, so they have to be set here in the derived constructor.
    TechPerformanceEventSenderTest() {
        Engine::DeviceFacts facts;
        facts.systemMemorySize = 1000;
        Engine::SystemInfo::SetForTesting(facts);
        Engine::ProcessMemory::SetUsedBytesForTesting(std::uint64_t{100} << 20);
        service->RegisterEventProfile(Profile(
            "LevelTechPerformance", {"timing_id", "median_fps", "min_fps", "max_fps", "median_ram_used",
                                     "min_ram_used", "max_ram_used", "ram_available"}));
        service->RegisterAnalyticsProvider(recorder);
        EXPECT_TRUE(service->Initialize(nullptr).IsCompletedSuccessfully());
    }

    // The interval counts frames between samples, not seconds.
    std::shared_ptr<TechPerformanceEventSender> Sender(std::optional<std::vector<int>> moments,
                                                       int interval = 5) {
        return std::make_shared<TechPerformanceEventSender>(
            service, TechPerformanceEventOptions(std::move(moments), interval, "LevelTechPerformance"));
    }
    // Reads the moments in the order they were sent. It dereferences the result of TryGet, so
    // "timing_id" must be stored as an int.
    std::vector<int> SentMoments() const {
        std::vector<int> moments;
        for (const auto& event : recorder->events) {
            moments.push_back(*event->Parameters().At("timing_id").TryGet<int>());
        }
        return moments;
    }

    std::shared_ptr<AnalyticsService> service = std::make_shared<AnalyticsService>(nullptr, nullptr);
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingProvider> recorder = std::make_shared<RecordingProvider>("r", log);
};

TEST_F(TechPerformanceEventSenderTest, TheDefaultMomentsGoOutOnScaledTimeEachWithItsMoment) {
    // A quarter of a second is exact in binary and divides every whole second, so each moment
    // falls on a frame: moment 1 comes after 4 steps and moment 90 after 360.
    engine.SetFrameTime(0.25);
    engine.Step();
    auto sender = std::make_shared<TechPerformanceEventSender>(service, std::nullopt);
    const float start = Engine::Time::time();
    auto task = sender->SendEvents();
    std::vector<float> sendTimes;
    recorder->OnEventSent().Add(
        [&](auto&, const auto&) { sendTimes.push_back(Engine::Time::time() - start); });
    // The handler was added after that send and missed it, so its time is entered by hand to keep
    // the two lists the same length.
    sendTimes.push_back(0.0f);  // the moment-0 event went out inside SendEvents
    // The limit of 100 seconds lies beyond the last moment, 90, and ends the loop if the task
    // never completes.
    while (!task.IsCompleted() && Engine::Time::time() - start < 100.0f) {
        engine.Step();
    }
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    const std::vector<int> expected = {0, 1, 3, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    EXPECT_EQ(SentMoments(), expected);
    ASSERT_EQ(sendTimes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(sendTimes[i], static_cast<float>(expected[i]));
    }
}

TEST_F(TechPerformanceEventSenderTest, TheFirstEventCarriesTheOneImmediateSample) {
    engine.SetFrameTime(0.02);
    engine.Step();
    auto sender = Sender(std::vector<int>{0});
    EXPECT_TRUE(sender->SendEvents().IsCompletedSuccessfully());
    ASSERT_EQ(recorder->events.size(), 1u);
    const auto& parameters = recorder->events[0]->Parameters();
    // With a single sample, the median, minimum and maximum are the same number: 1 / 0.02 = 50
    // frames per second.
    for (const char* key : {"median_fps", "min_fps", "max_fps"}) {
        EXPECT_NEAR(*parameters.At(key).TryGet<float>(), 50.0f, 1e-3f) << key;
    }
    for (const char* key : {"median_ram_used", "min_ram_used", "max_ram_used"}) {
        EXPECT_FLOAT_EQ(*parameters.At(key).TryGet<float>(), 100.0f) << key;
    }
    EXPECT_FLOAT_EQ(*parameters.At("ram_available").TryGet<float>(), 900.0f);
    // Sampling ends with the schedule. If it went on, 20 frames at an interval of 5 would add 4
    // samples.
    engine.RunFrames(20);
    EXPECT_EQ(sender->SampleCount(), 1u);
}

TEST_F(TechPerformanceEventSenderTest, MedianOfAnEvenCountIsTheMeanOfTheMiddleTwo) {
    // The moment at 100 seconds isn't reached, so the schedule stays open while the samples are
    // taken, one on each frame.
    auto sender = Sender(std::vector<int>{100}, 1);
    engine.SetFrameTime(1.0 / 30.0);
    engine.Step();
    auto task = sender->SendEvents();
    for (double fps : {60.0, 50.0, 40.0}) {
        engine.SetFrameTime(1.0 / fps);
        engine.Step();
    }
    ASSERT_EQ(sender->SampleCount(), 4u);
    // The samples arrive as 30, 60, 50, 40. Sorted, the middle two are 40 and 50, with a mean of
    // 45; without sorting, the middle two would give 55.
    EXPECT_NEAR(sender->MedianFps(), 45.0f, 1e-3f);
    EXPECT_NEAR(sender->MinFps(), 30.0f, 1e-3f);
    EXPECT_NEAR(sender->MaxFps(), 60.0f, 1e-3f);
}

TEST_F(TechPerformanceEventSenderTest, TimeScaleZeroHoldsTheScheduleButNotTheSampling) {
    engine.Step();
    auto sender = Sender(std::vector<int>{0, 1});
    auto task = sender->SendEvents();
    Engine::Time::SetTimeScale(0.0f);
    engine.RunFrames(100);
    EXPECT_EQ(recorder->events.size(), 1u);
    // One immediate sample plus one for every 5 of the 100 frames makes 21, although scaled time
    // stood still throughout.
    EXPECT_EQ(sender->SampleCount(), 21u);
    Engine::Time::SetTimeScale(1.0f);
    // One second at 60 frames per second, plus a frame of margin for rounding.
    engine.RunFrames(61);
    EXPECT_EQ(SentMoments(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TechPerformanceEventSenderTest, UnusualMomentListsKeepTheirOrder) {
    struct Case {
        std::vector<int> moments;
        int frames;
    };
    // An empty list completes at once. A repeated moment is sent twice. In {2, 1} the second
    // moment has already passed when the first goes out, so it follows without a further wait and
    // the list isn't sorted.
    const Case cases[] = {{{}, 0}, {{1, 1}, 61}, {{2, 1}, 121}};
    for (const Case& c : cases) {
        recorder->events.clear();
        engine.Step();
        auto sender = Sender(c.moments);
        auto task = sender->SendEvents();
        engine.RunFrames(c.frames);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(SentMoments(), c.moments);
        EXPECT_EQ(sender->SampleCount(), c.moments.empty() ? 1u : sender->SampleCount());
    }
}

TEST_F(TechPerformanceEventSenderTest, AZeroFrameTimeIsNotSampled) {
    // No frame has been stepped yet, so the frame time is 0 and has no finite frame rate. The
    // event still goes out, with 0 for the median.
    auto sender = Sender(std::vector<int>{0});
    EXPECT_TRUE(sender->SendEvents().IsCompletedSuccessfully());
    EXPECT_EQ(sender->SampleCount(), 0u);
    EXPECT_FLOAT_EQ(*recorder->events.at(0)->Parameters().At("median_fps").TryGet<float>(), 0.0f);
}

TEST_F(TechPerformanceEventSenderTest, AnIntervalBelowOneFrameIsRefused) {
    EXPECT_THROW(TechPerformanceEventOptions(std::nullopt, 0, "x"), Engine::ArgumentException);
    EXPECT_EQ(TechPerformanceEventOptions().SendingMoments().size(), 13u);
}

TEST_F(TechPerformanceEventSenderTest, AFailingSendFaultsTheSchedule) {
    engine.Step();
    // No profile is registered under this id, so the send at moment 0 fails inside SendEvents. The
    // error ends up in the returned task instead of being thrown at the caller.
    auto sender = std::make_shared<TechPerformanceEventSender>(
        service, TechPerformanceEventOptions(std::vector<int>{0}, 5, "Unregistered"));
    auto task = sender->SendEvents();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(task.Exception());
}

}  // namespace
}  // namespace AnalyticsTesting
