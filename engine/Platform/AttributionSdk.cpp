/*
 * Records starts and events in one process-wide record. Both TrackEvent overloads end in the
 * moving one, so the event limit is kept in a single place; starts have no limit.
 */
#include "engine/Platform/AttributionSdk.h"

namespace Engine {

namespace {

struct Record {
    std::vector<AttributionSdkConfig> starts;
    std::vector<AttributionSdkEvent> events;
};

Record& State() {
    static Record record;
    return record;
}

}  // namespace

void AttributionSdk::Start(const AttributionSdkConfig& config) {
    State().starts.push_back(config);
}

void AttributionSdk::TrackEvent(const AttributionSdkEvent& event) {
    TrackEvent(AttributionSdkEvent(event));
}

void AttributionSdk::TrackEvent(AttributionSdkEvent&& event) {
    auto& events = State().events;
    // The oldest event makes room first: with 256 held, the next one removes index 0 and the size
    // stays 256.
    if (events.size() >= kRecordedEvents) {
        events.erase(events.begin());
    }
    events.push_back(std::move(event));
}

const std::vector<AttributionSdkConfig>& AttributionSdk::Starts() {
    return State().starts;
}

const std::vector<AttributionSdkEvent>& AttributionSdk::TrackedEvents() {
    return State().events;
}

void AttributionSdk::Reset() {
    State() = Record{};
}

}  // namespace Engine
