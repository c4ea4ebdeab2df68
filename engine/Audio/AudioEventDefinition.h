#pragma once

#include <string>
#include <vector>

namespace Engine {

// What the audio system knows of one authored event.
struct AudioEventDefinition {
    // Names of the event's own parameters, settable on its instances.
    std::vector<std::string> parameters;
    // Seconds a stop with fade-out takes; 0 stops at once.
    float fadeOutSeconds = 0.0f;
    // Seconds the event plays before it ends by itself; 0 for an event without a known end
    // (a loop, or any event in lenient mode), which plays until stopped - except that such an
    // instance released while playing ends at the next update, so one-shots do not pile up.
    float lengthSeconds = 0.0f;
    // Whether any parameter name is accepted: true for events made up in lenient mode.
    bool acceptsAnyParameter = false;
};

}  // namespace Engine
