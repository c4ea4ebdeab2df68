#pragma once

#include <vector>

#include "engine/Platform/AttributionSdkConfig.h"
#include "engine/Platform/AttributionSdkEvent.h"

namespace Engine {

// Stand-in for the mobile attribution SDK: it records what it is given (every start with
// its configuration, every tracked event) so tests can read it back. Nothing leaves the
// machine. Process-wide; Reset() clears the record. Main thread only.
class AttributionSdk {
public:
    AttributionSdk() = delete;

    static void Start(const AttributionSdkConfig& config);
    static void TrackEvent(const AttributionSdkEvent& event);

    // Test record.
    static const std::vector<AttributionSdkConfig>& Starts();
    static const std::vector<AttributionSdkEvent>& TrackedEvents();
    static void Reset();
};

}  // namespace Engine
