#pragma once

#include <string>

namespace Engine {

// One call made to the audio system, as recorded for tests: the operation ("Start",
// "SetVolume", "PlayOneShot", ...), what it was made on (an event path with its instance id,
// "event:/ui/click#3"; a bus path; a parameter name; "listener 0") and its arguments as text.
struct AudioCall {
    std::string operation;
    std::string target;
    std::string arguments;

    // "operation target arguments", without the parts that are empty.
    std::string ToString() const;
    bool operator==(const AudioCall&) const = default;
};

}  // namespace Engine
