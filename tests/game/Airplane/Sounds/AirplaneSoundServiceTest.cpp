/*
 * Tests the service that gives each plane an engine sound and keeps it moving with the plane.
 * CreateController looks up the event for the plane's view, asks the audio service for a handler
 * and starts it; the game loop's update then sends position, velocity and a "speed" parameter each
 * frame. A user's plane also moves the listener. Recording fakes stand in for audio, so the tests
 * compare the calls that were made.
 */
#include "game/Scripts/Airplane/Sounds/AirplaneSoundService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DI/Container.h"
#include "engine/Serialization/JsonReader.h"
#include "game/Scripts/GameException.h"
#include "tests/game/Airplane/View/ViewsTestRig.h"
#include "tests/support/TestEngine.h"

namespace {

namespace Z = KalvoraGames::Zelvane;
namespace Audio = KalvoraGames::Audio;
using ViewsTestRig::FakeLogic;

// Records what the controller does with its engine sound.
class RecordingHandler final : public Audio::IAudioHandler {
public:
    int plays = 0;
    int disposals = 0;
    Engine::Vector3 position;
    Engine::Vector3 velocity;
    // Kept in call order with repeats, so a test can count how many updates sent a value.
    std::vector<std::pair<std::string, float>> parameters;

    float Volume() const override { return 1.0f; }
    void SetVolume(float) override {}
    float Pitch() const override { return 1.0f; }
    void SetPitch(float) override {}
    bool Paused() const override { return false; }
    void SetPaused(bool) override {}
    void SetLocation(const Engine::Vector3& p, const Engine::Vector3& v) override {
        position = p;
        velocity = v;
    }
    void Play() override { ++plays; }
    void Stop() override {}
    void SetFloat(const Audio::AudioPropertyID& id, float value) override {
        parameters.emplace_back(id.ToString(), value);
    }
    void Dispose() override { ++disposals; }
};

class RecordingAudio final : public Audio::IAudioService {
public:
    // When set, GetAudioHandler returns null, as for a sound that cannot be created. The request
    // is still recorded.
    bool failHandlers = false;
    std::vector<std::string> requested;
    std::vector<std::shared_ptr<RecordingHandler>> handlers;
    int listenerMoves = 0;
    Engine::Vector3 listenerPosition;
    // Holds ids from both PlayEvent overloads, without the position they were given.
    std::vector<std::string> oneShots;

    void SetListenerLocation(const Engine::Vector3& position, const Engine::Quaternion&,
                             const Engine::Vector3&) override {
        ++listenerMoves;
        listenerPosition = position;
    }
    void PlayEvent(const Audio::AudioEventID& id) override { oneShots.push_back(id.ToString()); }
    void PlayEvent(const Audio::AudioEventID& id, const Engine::Vector3&, const Engine::Vector3&) override {
        oneShots.push_back(id.ToString());
    }
    void PlayMusic(const Audio::AudioMusicID&) override {}
    void StopMusic() override {}
    void SetFloat(const Audio::GlobalPropertyID&, float) override {}
    std::shared_ptr<Audio::IAudioHandler> GetAudioHandler(const Audio::AudioEventID& id) override {
        requested.push_back(id.ToString());
        if (failHandlers) {
            return nullptr;
        }
        handlers.push_back(std::make_shared<RecordingHandler>());
        return handlers.back();
    }
};

class AirplaneSoundServiceTest : public ::testing::Test {
protected:
    AirplaneSoundServiceTest() {
        // Only the view "jet" has an engine sound, so any other view id makes the lookup fail.
        config->AirplaneEngineSamplesDict.emplace(Z::AirplaneViewConfigId("jet"),
                                                  Audio::AudioEventID("event:/jet/jet_engine"));
    }

    std::shared_ptr<Z::IAirplaneSoundController> Create(const std::shared_ptr<FakeLogic>& logic) {
        // The raw pose is passed separately from the logic, and the expected sound and listener
        // positions are taken from it.
        return service->CreateController(logic->configId, logic->pilot, logic->speed, raw);
    }
    // The plane flies along +z at 20 units per second, its simulated pose at (1, 2, 3).
    std::shared_ptr<FakeLogic> Plane(const std::string& name, bool isUser) {
        auto logic = FakeLogic::Make(name, isUser);
        // Reset sets the speed without leaving an older value behind. The velocity sent to the
        // sound is speed times direction, here 20 * (0, 0, 1).
        logic->speed->LinearSpeed().Reset(20.0f);
        logic->speed->WorldSpeedDirection().Reset(Engine::Vector3::forward());
        return logic;
    }

    Testing::TestEngine engine;
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<ViewsTestRig::FakeGameLoop> gameLoop = std::make_shared<ViewsTestRig::FakeGameLoop>();
    std::shared_ptr<Z::AirplaneSoundsConfig> config = std::make_shared<Z::AirplaneSoundsConfig>();
    std::shared_ptr<Z::AirplaneSoundService> service =
        std::make_shared<Z::AirplaneSoundService>(audio, gameLoop, config);
    std::shared_ptr<Z::TransformReference> raw = std::make_shared<Z::TransformReference>(
        Engine::Vector3{1.0f, 2.0f, 3.0f}, Engine::Quaternion::identity(), Engine::Vector3::one());
};

TEST_F(AirplaneSoundServiceTest, ABotsEngineFollowsItsSimulatedPoseAndAlwaysSendsSpeedOne) {
    auto controller = Create(Plane("bot", false));
    ASSERT_EQ(audio->handlers.size(), 1u);
    // Refers to the handler itself and not to the vector's slot, so it stays valid if more
    // handlers are added.
    auto& handler = *audio->handlers[0];
    EXPECT_EQ(audio->requested, std::vector<std::string>{"event:/jet/jet_engine"});
    EXPECT_EQ(handler.plays, 1);
    EXPECT_EQ(controller->State(), Z::EAirplaneSoundControllerState::Inited);

    gameLoop->RunUpdate(0.016f);
    gameLoop->RunUpdate(0.016f);
    EXPECT_EQ(handler.position, (Engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(handler.velocity, (Engine::Vector3{0.0f, 0.0f, 20.0f}));
    // One entry per update, and a bot sends 1 whatever its pitch.
    EXPECT_EQ(handler.parameters,
              (std::vector<std::pair<std::string, float>>{{"speed", 1.0f}, {"speed", 1.0f}}));
    // A bot must leave the listener alone, or the player would hear the world from another plane.
    EXPECT_EQ(audio->listenerMoves, 0);
}

// For a user's plane the parameter depends on pitch: level flight gives 0.2 and 30 degrees nose
// down gives 0.42. Both 60 degrees down and 10 degrees up give 0.7, so the value does not simply
// fall as the nose rises.
TEST_F(AirplaneSoundServiceTest, ThePlayersPitchDrivesSpeedAndTheListenerFollowsIt) {
    struct Case {
        float pitch;  // degrees, positive nose down
        float speed;
    };
    for (const Case& c : {Case{0.0f, 0.2f}, Case{30.0f, 0.42f}, Case{60.0f, 0.7f}, Case{-10.0f, 0.7f}}) {
        SCOPED_TRACE(c.pitch);
        auto plane = Plane("player", true);
        plane->physics->rotation = Engine::Quaternion::Euler(c.pitch, 0.0f, 0.0f);
        auto controller = Create(plane);
        // Calls the controller's update directly, without the game loop. Each case creates a new
        // handler, so the last one in the list belongs to this case.
        controller->HandleOnUpdate(0.016f);
        ASSERT_FALSE(audio->handlers.back()->parameters.empty());
        EXPECT_NEAR(audio->handlers.back()->parameters.back().second, c.speed, 1e-4f);
        EXPECT_EQ(audio->listenerPosition, (Engine::Vector3{1.0f, 2.0f, 3.0f}));
        // Leaves no controller behind in the service before the next case creates its own.
        service->DisposeController(controller);
    }
}

TEST_F(AirplaneSoundServiceTest, AViewWithoutAnEngineSoundFailsBeforeAnySoundIsMade) {
    auto plane = Plane("bot", false);
    // Swaps just the view id and keeps the physics id, so the missing sound entry is the one thing
    // that can fail.
    plane->configId = {Z::AirplaneViewConfigId("glider"), plane->configId.PhysId};
    try {
        Create(plane);
        FAIL() << "no failure";
    } catch (const Z::GameException& error) {
        EXPECT_NE(std::string(error.what()).find("'glider'"), std::string::npos) << error.what();
    }
    // The lookup comes before the audio request, so the failure leaves no half-made sound to clean
    // up.
    EXPECT_TRUE(audio->requested.empty());
}

// A missing handler is logged but does not stop creation. The update has to skip the sound calls
// and still move the listener, and Dispose has to work with no handler to release.
TEST_F(AirplaneSoundServiceTest, WithoutAnAudioHandlerThePlaneStaysSilentAndTheListenerStillFollows) {
    audio->failHandlers = true;
    auto controller = Create(Plane("player", true));
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "No audio handler for engine sound"));
    gameLoop->RunUpdate(0.016f);
    EXPECT_EQ(audio->listenerMoves, 1);
    controller->Dispose();
    EXPECT_EQ(controller->State(), Z::EAirplaneSoundControllerState::Disposed);
}

TEST_F(AirplaneSoundServiceTest, SoundsStopOnceAndDisposeEndsTheFrameWork) {
    auto first = Create(Plane("a", false));
    // The returned controller is dropped, but the service keeps track of it: its handler is
    // disposed below through service->Dispose().
    Create(Plane("b", false));
    // Null, a repeated disposal and a direct Dispose afterwards are all accepted without an error
    // in the console. The handler must still be released exactly once.
    service->DisposeController(nullptr);
    service->DisposeController(first);
    service->DisposeController(first);
    first->Dispose();
    EXPECT_EQ(audio->handlers[0]->disposals, 1);

    service->Dispose();
    EXPECT_EQ(audio->handlers[1]->disposals, 1);
    // The frame callback has to be removed too, or the loop would go on calling into a disposed
    // service.
    EXPECT_FALSE(gameLoop->HasUpdate(Z::IGameLoopService::EOrderName::AirplaneSoundService));
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 0u);
}

TEST_F(AirplaneSoundServiceTest, TheContainerFactoryBuildsTheServiceFromTheLevelsBindings) {
    auto container = std::make_shared<Engine::DI::Container>();
    container->Bind<Audio::IAudioService>().FromInstance(audio);
    container->Bind<Z::IGameLoopService>().FromInstance(gameLoop);
    container->Bind<Z::AirplaneSoundsConfig>().FromInstance(config);
    // The service itself is not bound; its factory is, and Create takes the three constructor
    // arguments from the bindings above.
    container->BindFactory<Z::AirplaneSoundService>();
    auto built = container->Resolve<Z::AirplaneSoundService::Factory>()->Create();
    ASSERT_NE(built, nullptr);
    built->Dispose();
}

TEST_F(AirplaneSoundServiceTest, HitAndExplosionAreOneShotsAtThePlane) {
    auto controller = Create(Plane("bot", false));
    // Neither sound asks for a handler: they go straight to PlayEvent and need no later disposal,
    // unlike the engine sound.
    controller->PlayHit();
    controller->PlayDestroy();
    EXPECT_EQ(audio->oneShots, (std::vector<std::string>{"event:/jet/jet_hit", "event:/jet/jet_explode"}));
}

TEST(AirplaneSoundsConfigTest, EngineSoundsAreAuthoredAsParallelListsOfViewIdsAndEvents) {
    // Keys and values are paired by index, so "glider" in second place gets the second event. Both
    // lists have to keep the same order and length when entries are added.
    const auto document = Engine::Json::parse(R"({
        "AirplaneEngineSamplesDict": {"_keyData": ["jet", "glider"],
                                      "_valueData": [{"Id": "event:/jet/jet_engine"}, {"Id": "event:/jet/glide"}]},
        "PitchInverseProportion": 0.02})");
    Z::AirplaneSoundsConfig config;
    Engine::JsonReader(document, "AirplaneSoundsConfig.json").Read(config);

    EXPECT_EQ(config.PitchInverseProportion, 0.02f);
    ASSERT_EQ(config.AirplaneEngineSamplesDict.size(), 2u);
    EXPECT_EQ(config.AirplaneEngineSamplesDict.at(Z::AirplaneViewConfigId("glider")).ToString(),
              "event:/jet/glide");
}

}  // namespace
