#pragma once

#include <cstdint>

namespace KalvoraGames::Base {

class TimeExtensions {
public:
    TimeExtensions() = delete;

    // The current UTC time in milliseconds since 0001-01-01T00:00:00.
    static std::int64_t GlobalMillis();
};

}  // namespace KalvoraGames::Base
