#pragma once

namespace KalvoraGames::Audio {

// Names the audio package relies on.
struct AudioServiceConstants {
    // The game's generated identifier table and the fields the package reads from it.
    struct GeneratedIdentifiers {
        static constexpr const char* Namespace = "KalvoraGames.Audio.Generated";
        static constexpr const char* ClassName = "AudioIdentifiers";
        static constexpr const char* FullName = "KalvoraGames.Audio.Generated.AudioIdentifiers";
        static constexpr const char* SoundVolumeFieldName = "SoundVolume";
        static constexpr const char* MusicVolumeFieldName = "MusicVolume";
    };
    // Where the package's authoring menu entries live.
    struct ConfigPaths {
        static constexpr const char* Prefix = "AudioService/";
    };
};

}  // namespace KalvoraGames::Audio
