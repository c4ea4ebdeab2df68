#pragma once

#include <cstdint>

namespace Engine {

// What an audio call reports. The audio system never throws: every call answers with one of
// these, as a middleware's C interface does.
enum class AudioResult : std::uint8_t {
    Ok,
    InvalidHandle,      // the instance was released and has ended, or the handle is empty
    EventNotFound,      // no event has that path
    BusNotFound,        // no bus has that path
    ParameterNotFound,  // the event or the system has no parameter of that name or id
    InvalidParam,       // an argument out of range (a listener index, a negative volume)
};

// "Ok", "InvalidHandle", ...
const char* AudioResultName(AudioResult result);

}  // namespace Engine
