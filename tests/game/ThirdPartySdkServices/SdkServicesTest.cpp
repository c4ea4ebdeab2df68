/*
 * Checks how the start-up services handle the social SDK and the app-platform SDK, with console
 * lines and SDK call counters as evidence. The two differ in when their task ends: the social
 * service asks and completes at once, leaving the outcome to a callback in a later frame, while
 * the app-platform service stays pending until its dependency check answers. The SDK classes hold
 * static state, so a loop over cases resets them at the start of each pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Loop/Time.h"
#include "engine/Platform/AppPlatformSdk.h"
#include "engine/Platform/SocialSdk.h"
#include "foundation/Base/Runtime/Initialization/Initializer.h"
#include "game/Scripts/ThirdPartySdkServices/AppPlatformSdkService.h"
#include "game/Scripts/ThirdPartySdkServices/SocialSdkService.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::AppPlatformSdk;
using Engine::LogType;
using Engine::SocialSdk;
using ::testing::ElementsAre;
using namespace KalvoraGames::Zelvane;

using Status = AppPlatformSdk::DependencyStatus;

class SdkServicesTest : public ::testing::Test {
protected:
    Testing::TestEngine engine;
};

TEST_F(SdkServicesTest, TheSocialSdkIsAskedOnceAndItsCallbackReportsTheOutcome) {
    struct Case {
        bool succeeds;
        int frames;
        const char* lastLine;
        int activations;
    };
    // Success arrives after two frames and failure after one; only success activates the app.
    for (const Case& c : {Case{true, 2, SocialSdkService::InitializedMessage, 1},
                          Case{false, 1, SocialSdkService::InitFailedMessage, 0}}) {
        SCOPED_TRACE(c.lastLine);
        SocialSdk::Reset();
        SocialSdk::SetInitOutcome(c.succeeds, c.frames);
        engine.Console().Clear();
        SocialSdkService service;
        // The task is complete before a single frame has run, so a slow or refusing social SDK
        // does not hold up start-up.
        EXPECT_TRUE(service.Initialize(nullptr).IsCompletedSuccessfully());
        EXPECT_EQ(SocialSdk::InitCallCount(), 1);
        EXPECT_THAT(engine.Console().Messages(), ElementsAre(SocialSdkService::InitializingMessage,
                                                             SocialSdkService::InitRequestedMessage));

        // One frame more than the delay, three for the success and two for the failure, makes sure
        // the callback has run.
        engine.RunFrames(c.frames + 1);
        EXPECT_EQ(SocialSdk::IsInitialized(), c.succeeds);
        EXPECT_EQ(SocialSdk::ActivateAppCallCount(), c.activations);
        EXPECT_THAT(engine.Console().Messages(),
                    ElementsAre(SocialSdkService::InitializingMessage, SocialSdkService::InitRequestedMessage,
                                c.lastLine));
        EXPECT_EQ(SocialSdk::InitCallCount(), 1);
    }
}

TEST_F(SdkServicesTest, AnInitialisedSocialSdkIsOnlyActivated) {
    // No frame is run in this test: activation has to happen inside Initialize itself, without
    // waiting for a callback.
    SocialSdk::SetInitialized(true);
    SocialSdkService service;
    EXPECT_TRUE(service.Initialize(nullptr).IsCompletedSuccessfully());
    EXPECT_EQ(SocialSdk::InitCallCount(), 0);
    EXPECT_EQ(SocialSdk::ActivateAppCallCount(), 1);
    EXPECT_THAT(engine.Console().Messages(), ElementsAre(SocialSdkService::InitializingMessage,
                                                         SocialSdkService::AlreadyInitializedMessage));
}

TEST_F(SdkServicesTest, GameTimeStopsWhileTheSocialSdkHidesTheGame) {
    SocialSdkService service;
    // GetResult rethrows a failed start-up, so the visibility calls below are made only on a
    // service that started.
    service.Initialize(nullptr).GetResult();
    SocialSdk::RaiseVisibility(false);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    SocialSdk::RaiseVisibility(true);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(SdkServicesTest, ASocialSdkThatThrowsFaultsItsStartUp) {
    SocialSdk::SetInitThrows("no social network here");
    SocialSdkService service;
    // Nothing escapes from the call itself; the exception is stored in the task and thrown again
    // by GetResult. A failure reported through the callback, by contrast, leaves the task
    // successful.
    auto task = service.Initialize(nullptr);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), Engine::InvalidOperationException);
}

TEST_F(SdkServicesTest, TheAppPlatformStartUpEndsWithTheAnswerAndNeverFails) {
    struct Case {
        std::string label;
        Status answer;
        // Empty means that the check does not throw.
        std::string throwMessage;
        bool initialized;
        std::string line;
    };
    const std::vector<Case> cases{
        {"available", Status::Available, "", true, AppPlatformSdkService::InitializedMessage},
        {"missing", Status::UnavailableMissing, "", false,
         "Could not resolve all app-platform SDK dependencies: UnavailableMissing"},
        {"update required", Status::UnavailableUpdateRequired, "", false,
         "Could not resolve all app-platform SDK dependencies: UnavailableUpdateRequired"},
        {"check fails", Status::Available, "play services crashed", false,
         "Could not check the app-platform SDK dependencies: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AppPlatformSdk::Reset();
        AppPlatformSdk::SetDependencyAnswer(c.answer, 3);
        AppPlatformSdk::SetDependencyCheckThrows(c.throwMessage);
        engine.Console().Clear();
        auto service = std::make_shared<AppPlatformSdkService>();
        auto task = service->Initialize(nullptr);
        EXPECT_THAT(engine.Console().Messages(), ElementsAre(AppPlatformSdkService::InitializingMessage));

        // The answer is due in the third frame: after two the task must still be pending, and one
        // more ends it. It ends successfully for each answer in the table; a refusal shows in
        // IsInitialized and the log, not as a fault.
        engine.RunFrames(2);
        EXPECT_FALSE(task.IsCompleted());
        engine.RunFrames(1);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(service->IsInitialized(), c.initialized);
        EXPECT_EQ(AppPlatformSdk::HasDefaultInstance(), c.initialized);
        EXPECT_EQ(AppPlatformSdk::CheckCallCount(), 1);
        EXPECT_TRUE(engine.Console().Contains(c.initialized ? LogType::Log : LogType::Error, c.line));
        // In the case that throws, the expected line ends at the colon, so the exception's own
        // text is looked for separately.
        if (!c.throwMessage.empty()) {
            EXPECT_TRUE(engine.Console().Contains(LogType::Error, c.throwMessage));
        }
        EXPECT_EQ(engine.Console().Count(LogType::Error), c.initialized ? 0u : 1u);
    }
}

// A unit after the SDK services, as the audio and analytics services follow them at start-up.
class RecordingInitializable final : public KalvoraGames::Base::IInitializable {
public:
    // co_return makes this a coroutine that ends without waiting, and the count rises when its
    // body runs.
    Engine::Task<> Initialize(std::shared_ptr<KalvoraGames::Base::IProgressReceiver>) override {
        ++calls;
        co_return;
    }
    int calls = 0;
};

TEST_F(SdkServicesTest, StartUpGoesOnPastUnavailableSdksAndTheHeadlessDefaultsSucceed) {
    for (bool unavailable : {false, true}) {
        SCOPED_TRACE(unavailable);
        SocialSdk::Reset();
        AppPlatformSdk::Reset();
        // The first pass leaves both SDKs as the reset set them, which is the headless default;
        // the second makes both refuse.
        if (unavailable) {
            SocialSdk::SetInitOutcome(false);
            AppPlatformSdk::SetDependencyAnswer(Status::UnavailableDisabled);
        }
        auto appPlatform = std::make_shared<AppPlatformSdkService>();
        auto next = std::make_shared<RecordingInitializable>();
        KalvoraGames::Base::Initializer initializer;
        initializer.Add(std::make_shared<SocialSdkService>());
        initializer.Add(appPlatform);
        // Units start in the order they are added, so a call on the last one shows that neither
        // SDK service stopped the chain.
        initializer.Add(next);
        auto startUp = initializer.Initialize();
        engine.RunFrames(3);
        ASSERT_TRUE(startUp.IsCompletedSuccessfully());
        EXPECT_EQ(next->calls, 1);
        EXPECT_EQ(appPlatform->IsInitialized(), !unavailable);
        EXPECT_EQ(SocialSdk::IsInitialized(), !unavailable);
    }
}

}  // namespace
