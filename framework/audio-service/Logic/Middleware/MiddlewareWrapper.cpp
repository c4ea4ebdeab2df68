/*
 * Turns identifiers into calls on the engine's audio system and turns its result codes into
 * exceptions through Check. Single sounds are started and released at once, while the current
 * music handle and the buses are kept between calls. Initialize sets up listener 0, which
 * SetListenerLocation then moves, and adds the frame ticker that Dispose or the destructor
 * removes.
 */
#include "framework/audio-service/Logic/Middleware/MiddlewareWrapper.h"

#include <fmt/format.h>

#include "engine/Audio/Audio3DAttributes.h"
#include "engine/Audio/AudioException.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Loop/Time.h"
#include "engine/Tasks/TaskScheduler.h"
#include "framework/audio-service/Logic/Middleware/MiddlewareSoundHandler.h"

namespace KalvoraGames::Audio::Middleware {
namespace {

// Builds the message from the call, its target and the result's name: GetBus on a path "x" gives
// "GetBus 'x' failed: " and then that name.
void Check(Engine::AudioResult result, const char* operation, const std::string& target) {
    if (result != Engine::AudioResult::Ok) {
        throw Engine::AudioException(
            fmt::format("{0} '{1}' failed: {2}", operation, target, Engine::AudioResultName(result)));
    }
}

// The operation is the caller's name, so a failed lookup reads as PlayEvent or PlayMusic in the
// message.
Engine::AudioEventDescription EventOf(const std::string& path, const char* operation) {
    Engine::AudioEventDescription description;
    Check(Engine::AudioSystem::GetEvent(path, description), operation, path);
    return description;
}

}  // namespace

MiddlewareWrapper::~MiddlewareWrapper() {
    // After Dispose the id is 0 and there is nothing left to remove; otherwise the ticker would
    // stay with the scheduler after the wrapper is gone.
    if (_ticker != 0) {
        Engine::Tasks::TaskScheduler::Main().RemoveTicker(_ticker);
    }
}

Engine::Task<> MiddlewareWrapper::Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) {
    static_cast<void>(progressReceiver);
    // These checks come before the ticker is added, so a failure here adds none. The method is no
    // coroutine: the exception leaves the call itself, not the returned task.
    Check(Engine::AudioSystem::SetNumListeners(1), "SetNumListeners", "1");
    Check(Engine::AudioSystem::SetListenerWeight(0, 1.0f), "SetListenerWeight", "listener 0");
    // The id 0 means no ticker. Without this test a second Initialize would add another one and
    // advance the audio clock twice per frame.
    if (_ticker == 0) {
        _ticker = Engine::Tasks::TaskScheduler::Main().AddTicker(
            Engine::Tasks::PlayerLoopTiming::LateUpdate,
            [] { Engine::AudioSystem::Update(Engine::Time::unscaledDeltaTime()); });
    }
    return Engine::Task<>::CompletedTask();
}

void MiddlewareWrapper::SetListenerLocation(const Engine::Vector3& position,
                                            const Engine::Quaternion& rotation,
                                            const Engine::Vector3& velocity) {
    Engine::Audio3DAttributes attributes;
    attributes.position = position;
    attributes.velocity = velocity;
    // Rotating the two world axes gives the listener's own; with the identity rotation they stay
    // as they are.
    attributes.forward = rotation * Engine::Vector3::forward();
    attributes.up = rotation * Engine::Vector3::up();
    Check(Engine::AudioSystem::SetListenerAttributes(0, attributes), "SetListenerAttributes", "listener 0");
}

void MiddlewareWrapper::PlayEvent(const AudioEventID& id) {
    Check(Engine::AudioSystem::PlayOneShot(id.ToString(), Engine::Vector3::zero()), "PlayOneShot",
          id.ToString());
}

void MiddlewareWrapper::PlayEvent(const AudioEventID& id, const Engine::Vector3& position,
                                  const Engine::Vector3& velocity) {
    const std::string& path = id.ToString();
    Engine::AudioEventInstance instance;
    Check(EventOf(path, "PlayEvent").CreateInstance(instance), "CreateInstance", path);
    Engine::Audio3DAttributes attributes;
    attributes.position = position;
    attributes.velocity = velocity;
    attributes.forward = Engine::Vector3::forward();
    attributes.up = Engine::Vector3::up();
    // Placed before Start, so the sound does not begin at a default position.
    instance.Set3DAttributes(attributes);
    instance.Start();
    // Plays to its end and then frees itself.
    instance.Release();
}

void MiddlewareWrapper::PlayMusic(const AudioMusicID& id) {
    // Runs before the new track is looked up, so an unknown track leaves silence. Asking for the
    // track already playing restarts it with a new instance.
    StopMusic();
    const std::string& path = id.ToString();
    Engine::AudioEventInstance music;
    Check(EventOf(path, "PlayMusic").CreateInstance(music), "CreateInstance", path);
    // Stored only after creation succeeded, so _music never holds a failed attempt.
    _music = music;
    _music.Start();
}

void MiddlewareWrapper::StopMusic() {
    if (_music.isValid()) {
        _music.Stop(Engine::AudioStopMode::AllowFadeOut);
        // Gives up the handle while the fade may still be running; the audio system finishes it as
        // its clock advances.
        _music.Release();
    }
    _music = {};
}

std::shared_ptr<IAudioHandler> MiddlewareWrapper::GetEventSample(const AudioEventID& id) {
    return std::make_shared<MiddlewareSoundHandler>(id.ToString());
}

void MiddlewareWrapper::SetFloat(const GlobalPropertyID& id, float value) {
    Check(Engine::AudioSystem::SetGlobalParameter(id.ToString(), value), "SetGlobalParameter", id.ToString());
}

void MiddlewareWrapper::SetVolume(const GlobalVolumeID& id, float value) {
    const std::string& path = id.ToString();
    auto it = _busDict.find(path);
    // A bus handle can become invalid while cached, so it is then fetched again. GetBus is checked
    // before the insert, which keeps a failed lookup out of the map, and insert_or_assign replaces
    // the old handle where a plain insert would keep it.
    if (it == _busDict.end() || !it->second.isValid()) {
        Engine::AudioBus bus;
        Check(Engine::AudioSystem::GetBus(path, bus), "GetBus", path);
        it = _busDict.insert_or_assign(path, bus).first;
    }
    Check(it->second.SetVolume(value), "SetVolume", path);
}

void MiddlewareWrapper::Dispose() {
    StopMusic();
    _busDict.clear();
    if (_ticker != 0) {
        Engine::Tasks::TaskScheduler::Main().RemoveTicker(_ticker);
        // Keeps the destructor from removing the ticker again and lets a later Initialize add a
        // new one.
        _ticker = 0;
    }
}

}  // namespace KalvoraGames::Audio::Middleware
