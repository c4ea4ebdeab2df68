/*
 * Runs the simulated audio system over the one AudioWorld of the process: content is declared or
 * looked up by path, handles are given out, and Update moves playing and fading instances along.
 * Handles carry the world's generation plus an index or id, so they hold no pointers into it. The
 * parameter and listener setters check their arguments, then store, then record, so a refused call
 * leaves neither a change nor a record.
 */
#include "engine/Audio/AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Audio/AudioWorld.h"

namespace Engine {
namespace {

using Detail::AudioWorld;

constexpr int kMaxListeners = 8;

bool ValidListener(const AudioWorld& world, int listener) {
    return listener >= 0 && listener < static_cast<int>(world.listeners.size());
}

std::string ListenerName(int listener) {
    return fmt::format("listener {}", listener);
}

}  // namespace

void AudioSystem::Reset() {
    auto& world = AudioWorld::Get();
    // The generation has to survive the wipe: ids start again at 1 in the new world, so an old
    // handle to instance 1 would otherwise match a new one. Strict mode, recording and the
    // recorded calls are wiped too.
    std::uint64_t generation = world.generation + 1;
    world = AudioWorld{};
    world.generation = generation;
}

void AudioSystem::SetStrict(bool strict) {
    AudioWorld::Get().strict = strict;
}

bool AudioSystem::isStrict() {
    return AudioWorld::Get().strict;
}

void AudioSystem::DeclareEvent(const std::string& path, AudioEventDefinition definition) {
    auto& world = AudioWorld::Get();
    if (auto it = world.eventIndex.find(path); it != world.eventIndex.end()) {
        // Replacing in place keeps the event's index, which descriptions already given out hold.
        auto& event = world.events[it->second];
        event.definition = std::move(definition);
        ++event.revision;
        return;
    }
    world.events.push_back(AudioWorld::Event{path, std::move(definition)});
    world.eventIndex.emplace(path, static_cast<std::uint32_t>(world.events.size() - 1));
}

void AudioSystem::DeclareBus(const std::string& path) {
    auto& world = AudioWorld::Get();
    if (!world.busIndex.contains(path)) {
        world.buses.push_back(AudioWorld::Bus{path});
        world.busIndex.emplace(path, static_cast<std::uint32_t>(world.buses.size() - 1));
    }
}

void AudioSystem::DeclareGlobalParameter(const std::string& name, float initialValue) {
    AudioWorld::Get().globals[name] = initialValue;
}

AudioResult AudioSystem::GetEvent(const std::string& path, AudioEventDescription& description) {
    auto& world = AudioWorld::Get();
    int index = world.FindEvent(path);
    if (index < 0) {
        return AudioResult::EventNotFound;
    }
    description = AudioEventDescription(world.generation, static_cast<std::uint32_t>(index));
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetBus(const std::string& path, AudioBus& bus) {
    auto& world = AudioWorld::Get();
    int index = world.FindBus(path);
    if (index < 0) {
        return AudioResult::BusNotFound;
    }
    bus = AudioBus(world.generation, static_cast<std::uint32_t>(index));
    return AudioResult::Ok;
}

AudioResult AudioSystem::PlayOneShot(const std::string& path, const Vector3& position) {
    auto& world = AudioWorld::Get();
    // Recorded before the lookup, so a path that is not found still leaves a record.
    ZELVANE_AUDIO_RECORD(world, "PlayOneShot", path, position.ToString());
    AudioEventDescription description;
    if (AudioResult result = GetEvent(path, description); result != AudioResult::Ok) {
        return result;
    }
    // The steps are the same as by hand, but recorded as the one call above.
    bool recording = std::exchange(world.recording, false);
    AudioEventInstance instance;
    description.CreateInstance(instance);
    Audio3DAttributes attributes;
    attributes.position = position;
    instance.Set3DAttributes(attributes);
    // Start comes before Release, because releasing an instance that is not playing frees it at
    // once. Afterwards Update frees it when it ends.
    instance.Start();
    instance.Release();
    world.recording = recording;
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetGlobalParameter(const std::string& name, float value, bool ignoreSeekSpeed) {
    auto& world = AudioWorld::Get();
    // An empty name is refused in both modes, an unknown one only in strict mode, since in lenient
    // mode the assignment below creates it. The seek flag does not affect the stored value and
    // shows up only in the record.
    if (name.empty() || (world.strict && !world.globals.contains(name))) {
        return AudioResult::ParameterNotFound;
    }
    world.globals[name] = value;
    ZELVANE_AUDIO_RECORD(world, "SetGlobalParameter", name,
                         fmt::format("{}{}", value, ignoreSeekSpeed ? " ignoreSeekSpeed" : ""));
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetGlobalParameter(const std::string& name, float& value) {
    auto& world = AudioWorld::Get();
    auto it = world.globals.find(name);
    if (it == world.globals.end()) {
        return AudioResult::ParameterNotFound;
    }
    value = it->second;
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetNumListeners(int count) {
    auto& world = AudioWorld::Get();
    if (count < 1 || count > kMaxListeners) {
        return AudioResult::InvalidParam;
    }
    // Listeners below the new count keep their settings and added ones start at the defaults.
    // Going from 3 to 1 and back to 3 resets listeners 1 and 2 to weight 1.
    world.listeners.resize(static_cast<std::size_t>(count));
    ZELVANE_AUDIO_RECORD(world, "SetNumListeners", "", fmt::format("{}", count));
    return AudioResult::Ok;
}

int AudioSystem::numListeners() {
    return static_cast<int>(AudioWorld::Get().listeners.size());
}

AudioResult AudioSystem::SetListenerWeight(int listener, float weight) {
    auto& world = AudioWorld::Get();
    // NaN would slip through both range comparisons, since each is false for it, so the finite
    // check is needed.
    if (!ValidListener(world, listener) || !std::isfinite(weight) || weight < 0.0f || weight > 1.0f) {
        return AudioResult::InvalidParam;
    }
    world.listeners[static_cast<std::size_t>(listener)].weight = weight;
    ZELVANE_AUDIO_RECORD(world, "SetListenerWeight", ListenerName(listener), fmt::format("{}", weight));
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetListenerWeight(int listener, float& weight) {
    auto& world = AudioWorld::Get();
    if (!ValidListener(world, listener)) {
        return AudioResult::InvalidParam;
    }
    weight = world.listeners[static_cast<std::size_t>(listener)].weight;
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetListenerAttributes(int listener, const Audio3DAttributes& attributes) {
    auto& world = AudioWorld::Get();
    if (!ValidListener(world, listener)) {
        return AudioResult::InvalidParam;
    }
    world.listeners[static_cast<std::size_t>(listener)].attributes = attributes;
    ZELVANE_AUDIO_RECORD(
        world, "SetListenerAttributes", ListenerName(listener),
        fmt::format("position {} velocity {} forward {} up {}", attributes.position.ToString(),
                    attributes.velocity.ToString(), attributes.forward.ToString(), attributes.up.ToString()));
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetListenerAttributes(int listener, Audio3DAttributes& attributes) {
    auto& world = AudioWorld::Get();
    if (!ValidListener(world, listener)) {
        return AudioResult::InvalidParam;
    }
    attributes = world.listeners[static_cast<std::size_t>(listener)].attributes;
    return AudioResult::Ok;
}

void AudioSystem::Update(float seconds) {
    auto& world = AudioWorld::Get();
    // NaN and infinity count as 0 as well, so a bad frame time cannot end instances early or spoil
    // their timers.
    float step = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    // Ids are collected first because End may erase from the map, which would invalidate the
    // iterator of the loop.
    std::vector<std::uint64_t> ended;
    for (auto& [id, instance] : world.instances) {
        // Paused time does not count: the instance neither plays on nor fades, and even a released
        // one stays through this Update.
        if (instance.paused) {
            continue;
        }
        if (instance.state == AudioPlaybackState::Playing) {
            instance.playedSeconds += step;
            float length = instance.definition.lengthSeconds;
            // With a length of 2, 1.5 seconds played and a step of 0.5 give 2.0, and the instance
            // ends. A length of 0 or less has no known end: the instance plays on here, but once
            // released it ends at the next Update.
            if ((length > 0.0f && instance.playedSeconds >= length) ||
                (length <= 0.0f && instance.released)) {
                ended.push_back(id);
            }
        } else if (instance.state == AudioPlaybackState::Stopping) {
            instance.fadeLeftSeconds -= step;
            if (instance.fadeLeftSeconds <= 0.0f) {
                ended.push_back(id);
            }
        }
    }
    std::sort(ended.begin(), ended.end());  // in creation order
    for (std::uint64_t id : ended) {
        world.End(id);
    }
}

std::vector<AudioEventInstance> AudioSystem::Instances() {
    auto& world = AudioWorld::Get();
    std::vector<AudioEventInstance> live;
    live.reserve(world.instances.size());
    std::vector<std::uint64_t> ids;
    ids.reserve(world.instances.size());
    for (const auto& [id, instance] : world.instances) {
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());  // in creation order
    for (std::uint64_t id : ids) {
        live.push_back(AudioEventInstance(world.generation, id));
    }
    return live;
}

void AudioSystem::SetRecording(bool recording) {
    AudioWorld::Get().recording = recording;
}

// Refers to the live list rather than a copy: later recorded calls extend it, and ClearCalls or
// Reset empties it under the caller.
const std::vector<AudioCall>& AudioSystem::Calls() {
    return AudioWorld::Get().calls;
}

void AudioSystem::ClearCalls() {
    AudioWorld::Get().calls.clear();
}

}  // namespace Engine
