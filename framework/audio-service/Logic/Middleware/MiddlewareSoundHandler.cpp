/*
 * Plays one middleware event instance on behalf of the handler's owner. The constructor looks the
 * event up by path and creates the instance; the other methods forward to that handle until
 * Dispose empties it. Failures are not thrown: writes are skipped or ignored and reads fall back
 * to 0 or false.
 */
#include "framework/audio-service/Logic/Middleware/MiddlewareSoundHandler.h"

#include "engine/Audio/Audio3DAttributes.h"
#include "engine/Audio/AudioSystem.h"

namespace KalvoraGames::Audio::Middleware {

MiddlewareSoundHandler::MiddlewareSoundHandler(const std::string& eventPath) {
    Engine::AudioEventDescription description;
    // An unknown path leaves the handle empty, and construction still succeeds; HasInstance tells
    // the two outcomes apart.
    if (Engine::AudioSystem::GetEvent(eventPath, description) == Engine::AudioResult::Ok) {
        description.CreateInstance(_instance);
    }
}

MiddlewareSoundHandler::~MiddlewareSoundHandler() {
    Dispose();
}

float MiddlewareSoundHandler::Volume() const {
    float volume = 0.0f;
    // The result code is tested rather than isValid, so a failed read gives 0 whatever the call
    // left in the local.
    return _instance.GetVolume(volume) == Engine::AudioResult::Ok ? volume : 0.0f;
}

void MiddlewareSoundHandler::SetVolume(float volume) {
    if (_instance.isValid()) {
        _instance.SetVolume(volume);
    }
}

float MiddlewareSoundHandler::Pitch() const {
    float pitch = 0.0f;
    return _instance.GetPitch(pitch) == Engine::AudioResult::Ok ? pitch : 0.0f;
}

void MiddlewareSoundHandler::SetPitch(float pitch) {
    if (_instance.isValid()) {
        _instance.SetPitch(pitch);
    }
}

bool MiddlewareSoundHandler::Paused() const {
    bool paused = false;
    return _instance.GetPaused(paused) == Engine::AudioResult::Ok && paused;
}

void MiddlewareSoundHandler::SetPaused(bool paused) {
    if (_instance.isValid()) {
        _instance.SetPaused(paused);
    }
}

// A handle without a live instance sets nothing (InvalidHandle).
void MiddlewareSoundHandler::SetLocation(const Engine::Vector3& position, const Engine::Vector3& velocity) {
    Engine::Audio3DAttributes attributes;
    attributes.position = position;
    attributes.velocity = velocity;
    // The interface passes no rotation, so the orientation is the fixed world axes.
    attributes.forward = Engine::Vector3::forward();
    attributes.up = Engine::Vector3::up();
    _instance.Set3DAttributes(attributes);
}

void MiddlewareSoundHandler::Play() {
    if (_instance.isValid()) {
        _instance.Start();
    }
}

void MiddlewareSoundHandler::Stop() {
    if (_instance.isValid()) {
        _instance.Stop(Engine::AudioStopMode::Immediate);
    }
}

// A kept id fails only without a live instance (which the lookup then finds too) or once the
// event was declared anew; neither stores anything, so the lookup decides as it did before.
void MiddlewareSoundHandler::SetFloat(const AudioPropertyID& id, float value) {
    const std::string& name = id.ToString();
    if (_hasParameter && name == _parameterName &&
        _instance.SetParameterById(_parameter, value) == Engine::AudioResult::Ok) {
        return;
    }
    // Reached for a first use, a changed name or a kept id that was refused. If the lookup fails,
    // _hasParameter turns false, so the old name and whatever is in _parameter are not used by the
    // next call.
    Engine::AudioEventDescription description;
    _hasParameter = _instance.GetDescription(description) == Engine::AudioResult::Ok &&
                    description.GetParameterIdByName(name, _parameter) == Engine::AudioResult::Ok;
    if (_hasParameter) {
        _parameterName = name;
        _instance.SetParameterById(_parameter, value);
    }
}

void MiddlewareSoundHandler::Dispose() {
    if (_instance.isValid()) {
        _instance.Stop(Engine::AudioStopMode::Immediate);
        _instance.Release();
    }
    // The emptied handle makes a second Dispose harmless, which matters because the destructor
    // calls it again after an explicit one.
    _instance = {};
}

}  // namespace KalvoraGames::Audio::Middleware
