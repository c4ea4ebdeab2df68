#pragma once

#include <string>
#include <vector>

#include "analytics/Core/EventType.h"
#include "analytics/Core/OrderedMap.h"

namespace KalvoraGames::AnalyticService {

// The definition of one event. Each call builds its collections anew.
class IEventProfile {
public:
    virtual ~IEventProfile() = default;

    virtual AnalyticService::EventType EventType() const = 0;
    virtual std::string EventId() const = 0;
    // Parameter ids in order; an id may repeat (its first occurrence counts).
    virtual std::vector<std::string> Parameters() const = 0;
    // Throws Engine::ArgumentException when the authored pairs repeat a key.
    virtual AttributeMap CustomAttributes() const = 0;
    // Events whose parameters are merged into this one when it is sent.
    virtual std::vector<std::string> AttachedEvents() const = 0;
};

}  // namespace KalvoraGames::AnalyticService
