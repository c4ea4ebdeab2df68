#pragma once

#include <cstddef>
#include <vector>

#include "engine/Platform/AttributionSdkConfig.h"
#include "engine/Platform/AttributionSdkEvent.h"

namespace Engine {

// Stand-in for the mobile attribution SDK: it records what it is given (every start with
// its configuration, the latest kRecordedEvents tracked events) so tests can read it back.
// Nothing leaves the machine. Process-wide; Reset() clears the record. Main thread only.
class AttributionSdk {
public:
    // A game sends events for as long as it runs: the record keeps only the latest ones.
    static constexpr std::size_t kRecordedEvents = 256;

    AttributionSdk() = delete;

    static void Start(const AttributionSdkConfig& config);
    static void TrackEvent(const AttributionSdkEvent& event);
    static void TrackEvent(AttributionSdkEvent&& event);

    // Test record.
    static const std::vector<AttributionSdkConfig>& Starts();
    static const std::vector<AttributionSdkEvent>& TrackedEvents();
    static void Reset();
};

}  // namespace Engine
