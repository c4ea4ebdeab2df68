#pragma once

#include "framework/audio-service/Identifiers/AudioEventID.h"
#include "framework/audio-service/Identifiers/AudioMusicID.h"
#include "framework/audio-service/Identifiers/AudioPropertyID.h"
#include "framework/audio-service/Identifiers/GlobalVolumeID.h"

namespace KalvoraGames::Audio::Generated {

// The game's audio identifiers, generated from the middleware wrapper's configuration. Do not
// edit by hand. The table registers itself with AudioIdentifiersHelper at start-up.
class AudioIdentifiers {
public:
    AudioIdentifiers() = delete;

    static inline const GlobalVolumeID SoundVolume{"bus:/sfx"};
    static inline const GlobalVolumeID MusicVolume{"bus:/music"};
    static inline const AudioEventID amb_mountains{"event:/ambiences/amb_mountains"};
    static inline const AudioEventID jet_engine{"event:/jet/jet_engine"};
    static inline const AudioEventID jet_explode{"event:/jet/jet_explode"};
    static inline const AudioEventID jet_hit{"event:/jet/jet_hit"};
    static inline const AudioEventID stg_win{"event:/stingers/stg_win"};
    static inline const AudioEventID ui_click{"event:/ui/ui_click"};
    // Menu and race play the same track.
    static inline const AudioMusicID mus_menu{"event:/music/mus_race"};
    static inline const AudioMusicID mus_race{"event:/music/mus_race"};
    static inline const AudioPropertyID speed{"speed"};
};

}  // namespace KalvoraGames::Audio::Generated
