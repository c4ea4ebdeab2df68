#pragma once

#include <vector>

#include "framework/pooling/Runtime/KeyCapacityPair.h"

namespace KalvoraGames::Pooling {

// A snapshot of a pool: idle instances per key (every key with a stack, in stack order) and
// handed-out instances per key (in order of the key's first handed-out instance).
struct PoolInfo {
    std::vector<KeyCapacityPair> AvailableObjectsStatistic;
    std::vector<KeyCapacityPair> TrackedObjectsStatistic;
};

}  // namespace KalvoraGames::Pooling
