#pragma once

namespace KalvoraGames::Audio::Middleware {

struct MiddlewareWrapperConstants {
    // Authoring menu path of the middleware wrapper's assets, below the audio package's.
    struct ConfigPaths {
        static constexpr const char* Prefix = "AudioService/MiddlewareWrapper/";
    };
};

}  // namespace KalvoraGames::Audio::Middleware
