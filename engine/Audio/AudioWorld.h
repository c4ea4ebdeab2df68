#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Audio/Audio3DAttributes.h"
#include "engine/Audio/AudioCall.h"
#include "engine/Audio/AudioEventDefinition.h"
#include "engine/Audio/AudioPlaybackState.h"

namespace Engine::Detail {

// The state behind AudioSystem and its handles. Internal to engine/Audio.
struct AudioWorld {
    struct Event {
        std::string path;
        AudioEventDefinition definition;
        // Counts the declarations that replaced the definition (its parameters may move then;
        // a parameter learned in lenient mode is only added at the end).
        std::uint32_t revision = 0;
    };
    struct Instance {
        std::uint32_t event = 0;
        AudioEventDefinition definition;  // as it was when the instance was made
        Audio3DAttributes attributes;
        AudioPlaybackState state = AudioPlaybackState::Stopped;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool paused = false;
        bool released = false;
        float playedSeconds = 0.0f;
        float fadeLeftSeconds = 0.0f;
        std::map<std::string, float> parameters;
        // Where a set by id stores each parameter of the event's declaration `revision`:
        // entries of `parameters`, which never loses one. A copy starts without them (its
        // pointers would name the original's entries).
        struct ParameterSlots {
            std::uint32_t revision = 0;
            std::vector<float*> values;

            ParameterSlots() = default;
            ParameterSlots(const ParameterSlots&) {}
            ParameterSlots& operator=(const ParameterSlots&) {
                values.clear();
                return *this;
            }
            ~ParameterSlots() = default;
        };
        ParameterSlots parameterSlots;
    };
    struct Bus {
        std::string path;
        float volume = 1.0f;
    };
    struct Listener {
        float weight = 1.0f;
        Audio3DAttributes attributes;
    };

    static AudioWorld& Get() {
        static AudioWorld world;
        return world;
    }

    // Index of the event or bus of the path, made up in lenient mode; -1 when there is none.
    int FindEvent(const std::string& path);
    int FindBus(const std::string& path);
    // The live instance, or null for a stale or empty handle.
    Instance* FindInstance(std::uint64_t generation, std::uint64_t id);
    std::uint64_t CreateInstance(std::uint32_t event);
    // Use ZELVANE_AUDIO_RECORD, which builds the strings only while recording.
    void Record(std::string operation, std::string target, std::string arguments = {});
    // "event:/ui/click#3".
    std::string InstanceName(std::uint64_t id) const;
    // Ends an instance and frees it when released.
    void End(std::uint64_t id);

    std::uint64_t generation = 1;
    bool strict = false;
    bool recording = false;
    std::vector<Event> events;
    std::unordered_map<std::string, std::uint32_t> eventIndex;
    std::vector<Bus> buses;
    std::unordered_map<std::string, std::uint32_t> busIndex;
    std::map<std::string, float> globals;
    std::vector<Listener> listeners{Listener{}};
    // Ordered by id, so the oldest comes first.
    std::unordered_map<std::uint64_t, Instance> instances;
    std::uint64_t nextInstanceId = 1;
    std::vector<AudioCall> calls;
};

}  // namespace Engine::Detail

// Records a state-changing call on `world` while recording is on; the target and argument
// strings are only built then.
#define ZELVANE_AUDIO_RECORD(world, ...) \
    do {                                 \
        if ((world).recording) {         \
            (world).Record(__VA_ARGS__); \
        }                                \
    } while (false)
