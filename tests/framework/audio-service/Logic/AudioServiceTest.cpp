/*
 * Runs the audio service over a real middleware wrapper and an in-process audio system, and checks
 * the effect on buses, events, preferences and the log. A call on the service is logged and passed
 * to the wrapper, while volumes flow from the preferences to both buses at initialisation and at
 * each change. Wrapper errors in ordinary calls end in the log, but the listener update lets them
 * through. Tests normally call Initialize first and start recording only afterwards, so that setup
 * calls stay out of the recorded list.
 */
#include "framework/audio-service/Logic/AudioService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Exception.h"
#include "engine/Storage/Prefs.h"
#include "framework/audio-service/Helpers/AudioIdentifiersHelper.h"
#include "framework/audio-service/Helpers/AudioServiceConstants.h"
#include "framework/audio-service/Logic/Middleware/MiddlewareWrapper.h"
#include "framework/audio-service/Logic/Prefs/AudioSettingsPreferencesWrapper.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::AudioResult;
using Engine::AudioSystem;
using Engine::LogType;
using Engine::Vector3;
using KalvoraGames::Audio::AudioEventID;
using KalvoraGames::Audio::AudioIdentifiersHelper;
using KalvoraGames::Audio::AudioMusicID;
using KalvoraGames::Audio::AudioService;
using KalvoraGames::Audio::AudioServiceConstants;
using KalvoraGames::Audio::AudioSettingsPreferencesWrapper;
using KalvoraGames::Audio::GlobalPropertyID;
using KalvoraGames::Audio::GlobalVolumeID;
using KalvoraGames::Audio::IAudioEngineWrapper;
using KalvoraGames::Audio::IAudioHandler;
using KalvoraGames::Audio::Middleware::MiddlewareWrapper;

// A wrapper whose every operation fails.
class ThrowingWrapper final : public IAudioEngineWrapper {
public:
    // Initialisation succeeds so that a service over this wrapper can be set up and the failures
    // come from the later calls.
    Engine::Task<> Initialize(std::shared_ptr<KalvoraGames::Base::IProgressReceiver>) override {
        return Engine::Task<>::CompletedTask();
    }
    void SetListenerLocation(const Vector3&, const Engine::Quaternion&, const Vector3&) override { Fail(); }
    void PlayEvent(const AudioEventID&) override { Fail(); }
    void PlayEvent(const AudioEventID&, const Vector3&, const Vector3&) override { Fail(); }
    void PlayMusic(const AudioMusicID&) override { Fail(); }
    void StopMusic() override { Fail(); }
    std::shared_ptr<IAudioHandler> GetEventSample(const AudioEventID&) override {
        Fail();
        return nullptr;
    }
    void SetFloat(const GlobalPropertyID&, float) override { Fail(); }
    void SetVolume(const GlobalVolumeID&, float) override { Fail(); }
    // Does nothing because the fixture's destructor disposes the service, and an exception leaving
    // a destructor would end the program.
    void Dispose() override {}

private:
    [[noreturn]] static void Fail() { throw std::runtime_error("middleware down"); }
};

// Reads a bus's current volume. The start value of -1 matches no volume expected in these tests,
// so a read that writes nothing shows up as a mismatch.
float BusVolume(const std::string& path) {
    Engine::AudioBus bus;
    EXPECT_EQ(AudioSystem::GetBus(path, bus), AudioResult::Ok);
    float volume = -1.0f;
    bus.GetVolume(volume);
    return volume;
}

// The audio system is global, so it is reset on both sides of each test. Members are built in the
// order of declaration, with the engine first and the service last, and are destroyed in reverse.
class AudioServiceTest : public ::testing::Test {
protected:
    AudioServiceTest() { AudioSystem::Reset(); }
    ~AudioServiceTest() override {
        // The service is disposed before the reset, while the audio objects it may still hold
        // exist.
        service->Dispose();
        AudioSystem::Reset();
    }

    // ASSERT_TRUE needs a function returning void and leaves only this helper, so the calling test
    // runs on after a failure here.
    void Initialize() { ASSERT_TRUE(service->Initialize(nullptr).IsCompletedSuccessfully()); }
    // Counts volume updates by their exact log line. One update covers both buses, so the count is
    // per update and not per bus.
    std::size_t UpdateVolumeLines() {
        std::size_t count = 0;
        for (const auto& line : engine.Console().Messages(LogType::Log)) {
            count += line == "AudioService.UpdateVolume: AudioService: UpdateVolume" ? 1 : 0;
        }
        return count;
    }

    Testing::TestEngine engine;
    std::shared_ptr<AudioSettingsPreferencesWrapper> prefs =
        std::make_shared<AudioSettingsPreferencesWrapper>();
    // Kept under its concrete type so that tests can ask for MusicInstance, which they use to
    // follow the playing track.
    std::shared_ptr<MiddlewareWrapper> wrapper = std::make_shared<MiddlewareWrapper>();
    std::shared_ptr<AudioService> service = std::make_shared<AudioService>(prefs, wrapper);
};

TEST_F(AudioServiceTest, WithoutStoredPreferencesInitialisationSetsBothBusesToFullVolume) {
    Engine::AudioBus sfx;
    AudioSystem::GetBus("bus:/sfx", sfx);
    // Starting from 0.1 makes the later 1.0 meaningful: it shows that initialisation wrote the
    // volume and did not just find it.
    sfx.SetVolume(0.1f);
    Initialize();
    EXPECT_EQ(BusVolume("bus:/sfx"), 1.0f);
    EXPECT_EQ(BusVolume("bus:/music"), 1.0f);
    EXPECT_EQ(UpdateVolumeLines(), 1u);
    EXPECT_EQ(AudioSystem::numListeners(), 1);
}

TEST_F(AudioServiceTest, StoredVolumesAreAppliedAndEachChangeReappliesBothBuses) {
    // The value is stored before Initialize, because that is when the saved volumes are first
    // applied.
    Engine::Prefs::SetFloat("audio_settings_sound_volume", 0.5f);
    Initialize();
    EXPECT_EQ(BusVolume("bus:/sfx"), 0.5f);

    // Recording begins after initialisation, so the list holds nothing but the calls caused by the
    // one change below.
    AudioSystem::SetRecording(true);
    prefs->SetMusicVolume(0.0f);
    std::vector<std::string> calls;
    for (const auto& call : AudioSystem::Calls()) {
        calls.push_back(call.ToString());
    }
    // Changing the music volume sends the unchanged sound volume of 0.5 again as well, sound first
    // and music second.
    EXPECT_EQ(calls, (std::vector<std::string>{"SetVolume bus:/sfx 0.5", "SetVolume bus:/music 0"}));
    EXPECT_EQ(UpdateVolumeLines(), 2u);
    // The fallback of -1 separates a stored 0 from a missing entry.
    EXPECT_EQ(Engine::Prefs::GetFloat("audio_settings_music_volume", -1.0f), 0.0f);
}

TEST_F(AudioServiceTest, PlayingMusicAgainRestartsTheTrackAfterFadingOutTheFirst) {
    Engine::AudioEventDefinition music;
    // The fade keeps the first instance alive in the Stopping state after the second has started;
    // without it there would be no overlap to observe.
    music.fadeOutSeconds = 2.0f;
    AudioSystem::DeclareEvent("event:/music/mus_race", music);
    Initialize();
    AudioMusicID id("event:/music/mus_race");
    service->PlayMusic(id);
    // The instance is copied now because the wrapper refers to the new one after the next
    // PlayMusic.
    Engine::AudioEventInstance first = wrapper->MusicInstance();
    service->PlayMusic(id);
    Engine::AudioEventInstance second = wrapper->MusicInstance();

    ASSERT_NE(first, second);
    Engine::AudioPlaybackState state{};
    ASSERT_EQ(first.GetPlaybackState(state), AudioResult::Ok);
    EXPECT_EQ(state, Engine::AudioPlaybackState::Stopping);
    ASSERT_EQ(second.GetPlaybackState(state), AudioResult::Ok);
    EXPECT_EQ(state, Engine::AudioPlaybackState::Playing);
    // The number of frames has to outlast the two-second fade set above.
    engine.RunFrames(150);  // the fade ends and the released first instance is freed
    EXPECT_FALSE(first.isValid());
    EXPECT_TRUE(second.isValid());
}

TEST_F(AudioServiceTest, StopMusicWithoutMusicOnlyPrintsItsLine) {
    Initialize();
    AudioSystem::SetRecording(true);
    service->StopMusic();
    // With no track playing, the call must not reach the audio system at all.
    EXPECT_TRUE(AudioSystem::Calls().empty());
    EXPECT_TRUE(engine.Console().Contains(LogType::Log, "AudioService.StopMusic: AudioService: StopMusic"));
}

TEST_F(AudioServiceTest, EachCallPrintsItsOperationAndArguments) {
    Initialize();
    service->PlayEvent(AudioEventID("event:/ui/ui_click"));
    service->PlayEvent(AudioEventID("event:/jet/jet_hit"), Vector3{1.0f, 2.0f, 3.0f},
                       Vector3{0.0f, 0.0f, 5.5f});
    service->SetFloat(GlobalPropertyID("wind"), 0.25f);
    auto handler = service->GetAudioHandler(AudioEventID("event:/jet/jet_engine"));
    ASSERT_NE(handler, nullptr);
    handler->Dispose();

    auto lines = engine.Console().Messages(LogType::Log);
    std::vector<std::string> expected = {
        "AudioService.PlayEvent: AudioService: PlayEvent, id: event:/ui/ui_click",
        "AudioService.PlayEvent: AudioService: PlayEvent, id: event:/jet/jet_hit, position: (1.00, 2.00, "
        "3.00), "
        "velocity: (0.00, 0.00, 5.50)",
        "AudioService.SetFloat: AudioService: SetFloat, id: wind, value: 0.25",
        "AudioService.GetAudioHandler: AudioService: GetAudioHandler, id: event:/jet/jet_engine",
    };
    ASSERT_GE(lines.size(), expected.size());
    // Only the last four lines are compared, which leaves out what initialisation printed. The
    // size check above keeps end() - 4 inside the vector, and the match also shows that disposing
    // the handler logs nothing.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()), expected);
    float value = 0.0f;
    ASSERT_EQ(AudioSystem::GetGlobalParameter("wind", value), AudioResult::Ok);
    // Reading the parameter back shows that the call took effect and was not merely logged.
    EXPECT_EQ(value, 0.25f);
}

TEST_F(AudioServiceTest, WrapperFailuresAreLoggedUnderTheOperationAndNeverReachTheCaller) {
    // Replaces the fixture's service before it is initialised, so Initialize and the destructor
    // both act on this one.
    service = std::make_shared<AudioService>(prefs, std::make_shared<ThrowingWrapper>());
    Initialize();  // the volume update fails too, and is logged
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "AudioService.UpdateVolume: exception context: "));

    struct Case {
        const char* member;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"PlayEvent", [&] { service->PlayEvent(AudioEventID("event:/a")); }},
        {"PlayEvent", [&] { service->PlayEvent(AudioEventID("event:/a"), Vector3{}, Vector3{}); }},
        {"PlayMusic", [&] { service->PlayMusic(AudioMusicID("event:/m")); }},
        {"StopMusic", [&] { service->StopMusic(); }},
        {"SetFloat", [&] { service->SetFloat(GlobalPropertyID("p"), 1.0f); }},
        {"GetAudioHandler", [&] { EXPECT_EQ(service->GetAudioHandler(AudioEventID("event:/a")), nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // Clearing before each case makes the counts below belong to one call, with nothing left
        // over from initialisation or the previous case.
        engine.Console().Clear();
        EXPECT_NO_THROW(c.call());
        // One failure leaves two kinds of entry: the exception itself, once, and an error line
        // naming the operation it came from.
        EXPECT_EQ(engine.Console().Count(LogType::Exception), 1u);
        EXPECT_TRUE(engine.Console().Contains(
            LogType::Error, std::string("AudioService.") + c.member + ": exception context: "));
    }
    // The per-frame listener update goes straight through.
    EXPECT_THROW(service->SetListenerLocation(Vector3{}, Engine::Quaternion::identity(), Vector3{}),
                 std::runtime_error);
}

TEST_F(AudioServiceTest, VolumeUpdateWithoutTheGeneratedTableLogsAndLeavesTheBuses) {
    // The table is taken out of the shared registry and held here, so that looking up the bus
    // identifiers fails during Initialize.
    auto table =
        AudioIdentifiersHelper::UnregisterTable(AudioServiceConstants::GeneratedIdentifiers::FullName);
    Engine::AudioBus sfx;
    AudioSystem::GetBus("bus:/sfx", sfx);
    sfx.SetVolume(0.3f);
    Initialize();
    // Put back before the checks, since the registry is shared with other tests in the process.
    AudioIdentifiersHelper::RegisterTable(AudioServiceConstants::GeneratedIdentifiers::FullName,
                                          std::move(table));

    EXPECT_TRUE(
        engine.Console().Contains(LogType::Error, "AudioIdentifiersHelper.GetSoundVolumeId: ASSERTED: "));
    EXPECT_TRUE(engine.Console().Contains(LogType::Error, "AudioService.UpdateVolume: exception context: "));
    // The identifier lookup fails before anything is written, so the bus keeps its 0.3 instead of
    // being set to full volume.
    EXPECT_EQ(BusVolume("bus:/sfx"), 0.3f);
}

TEST_F(AudioServiceTest, DisposeStopsListeningToVolumeChangesAndStopsTheMusic) {
    Initialize();
    service->PlayMusic(AudioMusicID("event:/music/mus_race"));
    // The fixture's destructor disposes the same service again, so a second Dispose has to be
    // harmless.
    service->Dispose();
    EXPECT_FALSE(wrapper->MusicInstance().isValid());
    prefs->SetSoundVolume(0.2f);
    // The one update is the one from Initialize. The preference change to 0.2 after disposal adds
    // none, and the bus stays at 1.
    EXPECT_EQ(UpdateVolumeLines(), 1u);
    EXPECT_EQ(BusVolume("bus:/sfx"), 1.0f);
}

}  // namespace
