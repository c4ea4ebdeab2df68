/*
 * Looks up and creates the events, buses and instances behind the audio handles. Events and buses
 * live in vectors with an index by path and are not removed one by one, so an index stays good for
 * as long as its generation. Instances live in a map by id, from which End erases the released
 * ones.
 */
#include "engine/Audio/AudioWorld.h"

#include <fmt/format.h>

#include <utility>

namespace Engine::Detail {
namespace {

bool HasPrefix(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

int AudioWorld::FindEvent(const std::string& path) {
    if (auto it = eventIndex.find(path); it != eventIndex.end()) {
        return static_cast<int>(it->second);
    }
    // The prefix has 7 characters, so "event:/" alone is refused while "event:/a" is made up.
    if (strict || !HasPrefix(path, "event:/") || path.size() <= 7) {
        return -1;
    }
    AudioEventDefinition lenient;
    lenient.acceptsAnyParameter = true;
    events.push_back(Event{path, std::move(lenient)});
    auto index = static_cast<std::uint32_t>(events.size() - 1);
    eventIndex.emplace(path, index);
    return static_cast<int>(index);
}

int AudioWorld::FindBus(const std::string& path) {
    if (auto it = busIndex.find(path); it != busIndex.end()) {
        return static_cast<int>(it->second);
    }
    // The master bus is made here on first request even in strict mode, as a new world holds no
    // buses.
    if ((strict && path != "bus:/") || !HasPrefix(path, "bus:/")) {
        return -1;
    }
    buses.push_back(Bus{path});
    auto index = static_cast<std::uint32_t>(buses.size() - 1);
    busIndex.emplace(path, index);
    return static_cast<int>(index);
}

AudioWorld::Instance* AudioWorld::FindInstance(std::uint64_t handleGeneration, std::uint64_t id) {
    if (handleGeneration != generation) {
        return nullptr;
    }
    auto it = instances.find(id);
    return it == instances.end() ? nullptr : &it->second;
}

std::uint64_t AudioWorld::CreateInstance(std::uint32_t event) {
    std::uint64_t id = nextInstanceId++;
    Instance instance;
    instance.event = event;
    instance.definition = events[event].definition;
    instances.emplace(id, std::move(instance));
    // Recorded after the insertion, because InstanceName needs the stored entry for the path;
    // before it, the name would be only "#3".
    ZELVANE_AUDIO_RECORD(*this, "CreateInstance", InstanceName(id));
    return id;
}

void AudioWorld::Record(std::string operation, std::string target, std::string arguments) {
    if (recording) {
        calls.push_back(AudioCall{std::move(operation), std::move(target), std::move(arguments)});
    }
}

std::string AudioWorld::InstanceName(std::uint64_t id) const {
    auto it = instances.find(id);
    if (it == instances.end()) {
        return fmt::format("#{}", id);
    }
    return fmt::format("{}#{}", events[it->second.event].path, id);
}

void AudioWorld::End(std::uint64_t id) {
    auto it = instances.find(id);
    if (it == instances.end()) {
        return;
    }
    // An instance not yet released stays in the map as Stopped, so its handle still works.
    it->second.state = AudioPlaybackState::Stopped;
    it->second.fadeLeftSeconds = 0.0f;
    if (it->second.released) {
        instances.erase(it);
    }
}

}  // namespace Engine::Detail
