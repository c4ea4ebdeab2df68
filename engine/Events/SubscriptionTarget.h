#pragma once

#include <cstdint>

namespace Engine::Detail {

// What a Subscription removes its entry from (the handler list of an Event).
class SubscriptionTarget {
public:
    virtual ~SubscriptionTarget() = default;
    // Removes the entry with that id; an unknown id does nothing.
    virtual void RemoveEntry(std::uint64_t id) = 0;
};

}  // namespace Engine::Detail
