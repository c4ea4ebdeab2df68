/*
 * Passes audio requests on to an engine wrapper and keeps its two volumes in step with the stored
 * settings. Initialize must finish before settings changes reach the engine, since it makes the
 * subscription that calls UpdateVolume. Playback calls print a line, forward to the wrapper and
 * log any exception instead of letting it out. Dispose ends the subscription and then the engine.
 */
#include "framework/audio-service/Logic/AudioService.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/Core/Exception.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "framework/audio-service/Helpers/AudioIdentifiersHelper.h"

namespace KalvoraGames::Audio {
namespace {

using Base::Log;

// The class name that starts every printed line.
constexpr const char* kName = "AudioService";

}  // namespace

AudioService::AudioService(std::shared_ptr<IAudioSettingsPrefs> prefs,
                           std::shared_ptr<IAudioEngineWrapper> engine)
    : _engine(std::move(engine)), _prefs(std::move(prefs)) {
    // Checked once here, because the other methods use both pointers without a test.
    if (!_engine || !_prefs) {
        throw Engine::ArgumentException("AudioService needs its settings and its audio engine wrapper");
    }
}

AudioService::~AudioService() {
    // The subscription holds a plain pointer to this object, so it must end before the object
    // does.
    _stateChanged.Dispose();
}

Engine::Task<> AudioService::Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) {
    // Both must be ready before UpdateVolume runs, as it reads from the settings and writes to the
    // engine.
    co_await _prefs->Initialize(progressReceiver);
    co_await _engine->Initialize(progressReceiver);
    // Drops the subscription of an earlier Initialize, so a repeated call does not update the
    // volumes twice per change.
    _stateChanged.Dispose();
    _stateChanged = _prefs->OnStateChanged().Add<&AudioService::UpdateVolume>(this);
    // The event covers later changes; this call applies the volumes already stored.
    UpdateVolume();
}

void AudioService::UpdateVolume() {
    Log::Print(fmt::format("{0}: UpdateVolume", kName));
    // Looking up an identifier throws when no table is registered. If the sound line throws, the
    // music line is skipped for this pass.
    try {
        _engine->SetVolume(AudioIdentifiersHelper::GetSoundVolumeId(), _prefs->SoundVolume());
        _engine->SetVolume(AudioIdentifiersHelper::GetMusicVolumeId(), _prefs->MusicVolume());
    } catch (...) {
        Log::Exception("", std::current_exception());
    }
}

void AudioService::SetListenerLocation(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                       const Engine::Vector3& velocity) {
    // Neither printed nor guarded: an exception from the wrapper reaches the caller.
    _engine->SetListenerLocation(position, rotation, velocity);
}

void AudioService::PlayEvent(const AudioEventID& id) {
    // For jet_hit the text is "AudioService: PlayEvent, id: event:/jet/jet_hit".
    Log::Print(fmt::format("{0}: {1}, {2}: {3}", kName, "PlayEvent", "id", id.ToString()));
    try {
        _engine->PlayEvent(id);
    } catch (...) {
        // The caller gets no sign of the failure beyond this log entry.
        Log::Exception("", std::current_exception());
    }
}

void AudioService::PlayEvent(const AudioEventID& id, const Engine::Vector3& position,
                             const Engine::Vector3& velocity) {
    Log::Print(fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", kName, "PlayEvent", "id", id.ToString(),
                           "position", position.ToString(), "velocity", velocity.ToString()));
    try {
        _engine->PlayEvent(id, position, velocity);
    } catch (...) {
        Log::Exception("", std::current_exception());
    }
}

void AudioService::PlayMusic(const AudioMusicID& id) {
    Log::Print(fmt::format("{0}: {1}, {2}: {3}", kName, "PlayMusic", "id", id.ToString()));
    try {
        _engine->PlayMusic(id);
    } catch (...) {
        Log::Exception("", std::current_exception());
    }
}

void AudioService::StopMusic() {
    Log::Print(fmt::format("{0}: StopMusic", kName));
    try {
        _engine->StopMusic();
    } catch (...) {
        Log::Exception("", std::current_exception());
    }
}

void AudioService::SetFloat(const GlobalPropertyID& id, float value) {
    Log::Print(
        fmt::format("{0}: {1}, {2}: {3}, {4}: {5}", kName, "SetFloat", "id", id.ToString(), "value", value));
    try {
        _engine->SetFloat(id, value);
    } catch (...) {
        Log::Exception("", std::current_exception());
    }
}

std::shared_ptr<IAudioHandler> AudioService::GetAudioHandler(const AudioEventID& id) {
    Log::Print(fmt::format("{0}: {1}, {2}: {3}", kName, "GetAudioHandler", "id", id.ToString()));
    try {
        return _engine->GetEventSample(id);
    } catch (...) {
        Log::Exception("", std::current_exception());
        // Callers must be ready for null, which is what a failure in the wrapper turns into.
        return nullptr;
    }
}

void AudioService::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before the work, so a later call returns at once even if disposing the engine throws.
    _disposed = true;
    // Ended before the engine is disposed, so a settings change can no longer send volumes to it.
    _stateChanged.Dispose();
    _engine->Dispose();
}

}  // namespace KalvoraGames::Audio
