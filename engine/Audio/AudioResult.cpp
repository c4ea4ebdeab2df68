/*
 * Turns an audio result code into the text of its enumerator. The strings are literals, so callers
 * may keep the pointer without freeing it, and a value outside the cases gives "Unknown".
 */
#include "engine/Audio/AudioResult.h"

namespace Engine {

const char* AudioResultName(AudioResult result) {
    switch (result) {
        case AudioResult::Ok:
            return "Ok";
        case AudioResult::InvalidHandle:
            return "InvalidHandle";
        case AudioResult::EventNotFound:
            return "EventNotFound";
        case AudioResult::BusNotFound:
            return "BusNotFound";
        case AudioResult::ParameterNotFound:
            return "ParameterNotFound";
        case AudioResult::InvalidParam:
            return "InvalidParam";
    }
    return "Unknown";
}

}  // namespace Engine
