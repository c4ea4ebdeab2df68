/*
 * Exercises the service that applies the frame rate setting and tracks whether the application is
 * quitting. Merely constructing it sets the frame rate and starts listening for a quit; disposing
 * it, directly or through its container, ends the listening.
 */
#include "framework/core/Services/ApplicationService.h"

#include <gtest/gtest.h>

#include "engine/DI/Container.h"
#include "engine/Loop/Application.h"
#include "tests/support/TestEngine.h"

namespace CoreTests {
namespace {

using KalvoraGames::Core::ApplicationService;

TEST(ApplicationServiceTest, TheFrameRateStartsUnlimitedAndFollowsTheSetting) {
    Testing::TestEngine engine;
    ApplicationService service;
    // No setter has been called yet, so 999 comes from the service's constructor and stands for
    // the unlimited rate.
    EXPECT_EQ(Engine::Application::targetFrameRate(), 999);
    service.SetTargetFrameRate(ApplicationService::EFrameRate::FPS30);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    service.SetTargetFrameRate(ApplicationService::EFrameRate::FPS60);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
}

TEST(ApplicationServiceTest, QuittingIsNeverRefusedAndStaysSet) {
    Testing::TestEngine engine;
    ApplicationService service;
    EXPECT_FALSE(service.IsQuitting());
    EXPECT_TRUE(Engine::Application::Quit());
    EXPECT_TRUE(service.IsQuitting());
    // The flag must survive a further frame after the quit was accepted.
    engine.RunFrames(1);
    EXPECT_TRUE(service.IsQuitting());
}

TEST(ApplicationServiceTest, AQuitRefusedElsewhereDoesNotMarkTheApplicationQuitting) {
    Testing::TestEngine engine;
    ApplicationService service;
    // This handler vetoes the quit, so the service's flag has to follow the outcome and not the
    // mere request. It is removed at the end so that it does not linger in the application's list.
    auto refuse = Engine::Application::AddWantsToQuit([] { return false; });
    EXPECT_FALSE(Engine::Application::Quit());
    EXPECT_FALSE(service.IsQuitting());
    Engine::Application::RemoveWantsToQuit(refuse);
}

TEST(ApplicationServiceTest, ADisposedServiceNoLongerListens) {
    Testing::TestEngine engine;
    auto container = std::make_shared<Engine::DI::Container>();
    container->Bind<ApplicationService>().As<KalvoraGames::Core::IApplicationService>().AsSingle();
    auto service = container->Resolve<KalvoraGames::Core::IApplicationService>();
    container->Dispose();  // the scope disposes the singleton it built
    service->Dispose();    // a second dispose does nothing
    // The local shared pointer keeps the service alive after its container is disposed, so its
    // flag can still be read once the quit has been requested.
    Engine::Application::Quit();
    EXPECT_FALSE(service->IsQuitting());
}

}  // namespace
}  // namespace CoreTests
