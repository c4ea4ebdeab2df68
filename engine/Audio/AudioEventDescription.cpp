/*
 * Answers questions about one event and creates instances of it. Each call resolves the handle
 * against the shared AudioWorld, and output arguments are written only on success.
 */
#include "engine/Audio/AudioEventDescription.h"

#include <algorithm>

#include "engine/Audio/AudioEventInstance.h"
#include "engine/Audio/AudioWorld.h"

namespace Engine {
namespace {

// Null for a handle of another generation or an index past the event list.
Detail::AudioWorld::Event* EventOf(std::uint64_t generation, std::uint32_t index) {
    auto& world = Detail::AudioWorld::Get();
    if (generation != world.generation || index >= world.events.size()) {
        return nullptr;
    }
    return &world.events[index];
}

}  // namespace

bool AudioEventDescription::isValid() const {
    return EventOf(_generation, _index) != nullptr;
}

AudioResult AudioEventDescription::GetPath(std::string& path) const {
    auto* event = EventOf(_generation, _index);
    if (event == nullptr) {
        return AudioResult::InvalidHandle;
    }
    path = event->path;
    return AudioResult::Ok;
}

AudioResult AudioEventDescription::GetParameterIdByName(const std::string& name, ParameterId& id) const {
    auto* event = EventOf(_generation, _index);
    if (event == nullptr) {
        return AudioResult::InvalidHandle;
    }
    auto& parameters = event->definition.parameters;
    auto it = std::find(parameters.begin(), parameters.end(), name);
    if (it == parameters.end()) {
        // An empty name is refused even by an event that accepts any parameter.
        if (!event->definition.acceptsAnyParameter || name.empty()) {
            return AudioResult::ParameterNotFound;
        }
        // An event made up in lenient mode learns the parameters it is asked for.
        parameters.push_back(name);
        // push_back may move the list's storage and leave the old iterator dangling, so it is
        // taken again.
        it = parameters.end() - 1;
    }
    // The index is the name's place in the list: the third name gets 2. Learned names go at the
    // end without a new revision, so ids handed out earlier keep their meaning.
    id = ParameterId{_index, static_cast<std::uint32_t>(it - parameters.begin()), event->revision};
    return AudioResult::Ok;
}

AudioResult AudioEventDescription::CreateInstance(AudioEventInstance& instance) const {
    if (EventOf(_generation, _index) == nullptr) {
        return AudioResult::InvalidHandle;
    }
    auto& world = Detail::AudioWorld::Get();
    instance = AudioEventInstance(world.generation, world.CreateInstance(_index));
    return AudioResult::Ok;
}

AudioResult AudioEventDescription::GetInstanceCount(int& count) const {
    if (EventOf(_generation, _index) == nullptr) {
        return AudioResult::InvalidHandle;
    }
    count = 0;
    // Scans the instances of all events, so the cost grows with the total number alive.
    for (const auto& [id, instance] : Detail::AudioWorld::Get().instances) {
        count += instance.event == _index ? 1 : 0;
    }
    return AudioResult::Ok;
}

}  // namespace Engine
