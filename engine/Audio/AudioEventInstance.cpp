/*
 * Controls one playing or playable instance of an event through a handle of generation and id.
 * Each call looks the instance up in the shared AudioWorld and returns InvalidHandle when it is
 * gone; otherwise it reads or changes the stored state, and the setters also record the call.
 * Start, Stop and Release only move the state along or pass the instance to the world's End.
 * Parameters can be set by id or by name, and both ways write to the same map on the instance.
 */
#include "engine/Audio/AudioEventInstance.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioWorld.h"

namespace Engine {
namespace {

using Instance = Detail::AudioWorld::Instance;

std::string Describe(const Audio3DAttributes& a) {
    return fmt::format("position {} velocity {} forward {} up {}", a.position.ToString(),
                       a.velocity.ToString(), a.forward.ToString(), a.up.ToString());
}

// Shared rule for volume and pitch: zero is allowed, while negative values, infinities and NaN are
// not.
bool IsValidFactor(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

// Gives argument text such as "speed 0.5 ignoreSeekSpeed". The flag appears only in this record;
// the value is stored at once either way.
void RecordParameter(Detail::AudioWorld& world, std::uint64_t id, const std::string& name, float value,
                     bool ignoreSeekSpeed) {
    ZELVANE_AUDIO_RECORD(world, "SetParameter", world.InstanceName(id),
                         fmt::format("{} {}{}", name, value, ignoreSeekSpeed ? " ignoreSeekSpeed" : ""));
}

// The name must already have been accepted by the caller, since nothing is checked here.
AudioResult StoreParameter(Detail::AudioWorld& world, Instance& instance, std::uint64_t id,
                           const std::string& name, float value, bool ignoreSeekSpeed) {
    instance.parameters[name] = value;
    RecordParameter(world, id, name, value, ignoreSeekSpeed);
    return AudioResult::Ok;
}

// The entry of `instance.parameters` for parameter `index` of the event's declaration
// `revision`, found (or made) once per declaration.
float& ParameterSlot(Instance& instance, std::uint32_t revision, std::uint32_t index, const std::string& name,
                     std::size_t count) {
    auto& slots = instance.parameterSlots;
    // A new revision may give an index another name, so all slots are dropped. The count is
    // compared too because a made-up event can learn names under the same revision: growing from 2
    // to 3 parameters clears the slots, and they refill on use.
    if (slots.revision != revision || slots.values.size() != count) {
        slots.values.assign(count, nullptr);
        slots.revision = revision;
    }
    // A reference to the pointer, so that the assignment below is remembered for the next call.
    // The index must be below count.
    float*& slot = slots.values[index];
    if (slot == nullptr) {
        // Points into the map itself, so a value set by id is also what GetParameterByName finds.
        slot = &instance.parameters[name];
    }
    return *slot;
}

}  // namespace

// Looks the instance up or answers InvalidHandle.
#define ZELVANE_AUDIO_INSTANCE(name)                       \
    auto& world = Detail::AudioWorld::Get();               \
    Instance* name = world.FindInstance(_generation, _id); \
    if (name == nullptr) {                                 \
        return AudioResult::InvalidHandle;                 \
    }                                                      \
    static_cast<void>(world)

bool AudioEventInstance::isValid() const {
    return Detail::AudioWorld::Get().FindInstance(_generation, _id) != nullptr;
}

AudioResult AudioEventInstance::Start() {
    ZELVANE_AUDIO_INSTANCE(instance);
    // Works from any state: a playing instance restarts from 0 seconds, and a fading one returns
    // to Playing with its fade cancelled. Pause, volume, pitch and parameters stay as they were.
    instance->state = AudioPlaybackState::Playing;
    instance->playedSeconds = 0.0f;
    instance->fadeLeftSeconds = 0.0f;
    ZELVANE_AUDIO_RECORD(world, "Start", world.InstanceName(_id));
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::Stop(AudioStopMode mode) {
    ZELVANE_AUDIO_INSTANCE(instance);
    bool fade = mode == AudioStopMode::AllowFadeOut;
    // Recorded before the state is examined, so stopping an already stopped instance still shows
    // up as a call.
    ZELVANE_AUDIO_RECORD(world, "Stop", world.InstanceName(_id), fade ? "AllowFadeOut" : "Immediate");
    if (instance->state == AudioPlaybackState::Stopped) {
        return AudioResult::Ok;
    }
    // Uses the definition held by the instance, not the event's current one. With a fade of 0
    // seconds, AllowFadeOut falls through to End just like Immediate.
    if (fade && instance->definition.fadeOutSeconds > 0.0f) {
        // Only a playing instance begins the fade. A second fading stop leaves the remaining time
        // alone, whereas an Immediate stop skips this block and ends the fade early.
        if (instance->state == AudioPlaybackState::Playing) {
            instance->state = AudioPlaybackState::Stopping;
            instance->fadeLeftSeconds = instance->definition.fadeOutSeconds;
        }
        return AudioResult::Ok;
    }
    world.End(_id);
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::Release() {
    ZELVANE_AUDIO_INSTANCE(instance);
    ZELVANE_AUDIO_RECORD(world, "Release", world.InstanceName(_id));
    // Set before End is called, so that End sees the instance as released. One still playing or
    // fading is only marked here and stays valid after this call.
    instance->released = true;
    if (instance->state == AudioPlaybackState::Stopped) {
        world.End(_id);
    }
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::GetPlaybackState(AudioPlaybackState& state) const {
    ZELVANE_AUDIO_INSTANCE(instance);
    state = instance->state;
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::GetDescription(AudioEventDescription& description) const {
    ZELVANE_AUDIO_INSTANCE(instance);
    // The lookup has just matched _generation, so the new description is valid in the same world.
    description = AudioEventDescription(_generation, instance->event);
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::Set3DAttributes(const Audio3DAttributes& attributes) {
    ZELVANE_AUDIO_INSTANCE(instance);
    instance->attributes = attributes;
    ZELVANE_AUDIO_RECORD(world, "Set3DAttributes", world.InstanceName(_id), Describe(attributes));
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::Get3DAttributes(Audio3DAttributes& attributes) const {
    ZELVANE_AUDIO_INSTANCE(instance);
    attributes = instance->attributes;
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::SetVolume(float volume) {
    ZELVANE_AUDIO_INSTANCE(instance);
    // Checked after the handle, so a dead handle answers InvalidHandle even for a bad volume. A
    // refused value leaves the old one in place and is not recorded.
    if (!IsValidFactor(volume)) {
        return AudioResult::InvalidParam;
    }
    instance->volume = volume;
    ZELVANE_AUDIO_RECORD(world, "SetVolume", world.InstanceName(_id), fmt::format("{}", volume));
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::GetVolume(float& volume) const {
    ZELVANE_AUDIO_INSTANCE(instance);
    volume = instance->volume;
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::SetPitch(float pitch) {
    ZELVANE_AUDIO_INSTANCE(instance);
    if (!IsValidFactor(pitch)) {
        return AudioResult::InvalidParam;
    }
    instance->pitch = pitch;
    ZELVANE_AUDIO_RECORD(world, "SetPitch", world.InstanceName(_id), fmt::format("{}", pitch));
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::GetPitch(float& pitch) const {
    ZELVANE_AUDIO_INSTANCE(instance);
    pitch = instance->pitch;
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::SetPaused(bool paused) {
    ZELVANE_AUDIO_INSTANCE(instance);
    // Pausing is a flag beside the playback state, so GetPlaybackState still answers Playing for a
    // paused instance.
    instance->paused = paused;
    ZELVANE_AUDIO_RECORD(world, "SetPaused", world.InstanceName(_id), paused ? "true" : "false");
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::GetPaused(bool& paused) const {
    ZELVANE_AUDIO_INSTANCE(instance);
    paused = instance->paused;
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::SetParameterById(AudioEventDescription::ParameterId id, float value,
                                                 bool ignoreSeekSpeed) {
    ZELVANE_AUDIO_INSTANCE(instance);
    const auto& event = world.events[instance->event];
    const auto& names = event.definition.parameters;
    // Refuses an id taken from another event or from an earlier declaration of this one. The index
    // test must pass before names is indexed below.
    if (id.event != instance->event || id.revision != event.revision || id.index >= names.size()) {
        return AudioResult::ParameterNotFound;
    }
    // The id names a parameter of the event's current definition: no need to look it up again.
    ParameterSlot(*instance, event.revision, id.index, names[id.index], names.size()) = value;
    // Only the record is left to make, as the value was already written through the slot.
    RecordParameter(world, _id, names[id.index], value, ignoreSeekSpeed);
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::SetParameterByName(const std::string& name, float value,
                                                   bool ignoreSeekSpeed) {
    ZELVANE_AUDIO_INSTANCE(instance);
    // The event's current definition: a made-up event learns names as they are asked for.
    const auto& definition = world.events[instance->event].definition;
    bool known = std::find(definition.parameters.begin(), definition.parameters.end(), name) !=
                 definition.parameters.end();
    // A made-up event accepts any non-empty name here, but the name is stored only on this
    // instance. It joins the event's parameter list only through GetParameterIdByName.
    if (!known && !(definition.acceptsAnyParameter && !name.empty())) {
        return AudioResult::ParameterNotFound;
    }
    return StoreParameter(world, *instance, _id, name, value, ignoreSeekSpeed);
}

AudioResult AudioEventInstance::GetParameterByName(const std::string& name, float& value) const {
    ZELVANE_AUDIO_INSTANCE(instance);
    // Values set on the instance come first, which also finds names accepted without being
    // declared.
    if (auto it = instance->parameters.find(name); it != instance->parameters.end()) {
        value = it->second;
        return AudioResult::Ok;
    }
    const auto& definition = world.events[instance->event].definition;
    if (std::find(definition.parameters.begin(), definition.parameters.end(), name) !=
        definition.parameters.end()) {
        // A declared parameter that was never set reads as 0. An undeclared, unset name is not
        // found, even on an event that accepts any name.
        value = 0.0f;
        return AudioResult::Ok;
    }
    return AudioResult::ParameterNotFound;
}

#undef ZELVANE_AUDIO_INSTANCE

}  // namespace Engine
