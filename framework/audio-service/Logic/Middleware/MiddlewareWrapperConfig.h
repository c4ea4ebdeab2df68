#pragma once

#include <string>
#include <vector>

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Audio::Middleware {

// The authored input of the identifier generator (the generated AudioIdentifiers table): the
// two volume buses and the named events, music tracks and parameters. The running game does
// not read it.
struct MiddlewareWrapperConfig {
    // A named event; Reference is the event's path in the middleware.
    struct EventReferenceData {
        std::string Name;
        std::string Reference;
        void Visit(Engine::FieldVisitor& v) {
            v("Name", Name);
            v("Reference", Reference);
        }
    };
    // A named parameter; Property is its name in the middleware.
    struct PropertyData {
        std::string Name;
        std::string Property;
        void Visit(Engine::FieldVisitor& v) {
            v("Name", Name);
            v("Property", Property);
        }
    };

    std::string SoundVolumeBusPath;
    std::string MusicVolumeBusPath;
    std::vector<EventReferenceData> AudioEventList;
    std::vector<EventReferenceData> AudioMusicList;
    std::vector<PropertyData> AudioPropertyList;
    std::vector<PropertyData> GlobalPropertyList;

    void Visit(Engine::FieldVisitor& v) {
        v("SoundVolumeBusPath", SoundVolumeBusPath);
        v("MusicVolumeBusPath", MusicVolumeBusPath);
        v("AudioEventList", AudioEventList);
        v("AudioMusicList", AudioMusicList);
        v("AudioPropertyList", AudioPropertyList);
        v("GlobalPropertyList", GlobalPropertyList);
    }
};

}  // namespace KalvoraGames::Audio::Middleware
