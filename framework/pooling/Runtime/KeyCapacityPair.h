#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace KalvoraGames::Pooling {

// A key with a count: instances wanted, idle or handed out, by context.
struct KeyCapacityPair {
    std::string Key;
    std::int32_t Capacity = 0;

    KeyCapacityPair() = default;
    KeyCapacityPair(std::string key, std::int32_t capacity) : Key(std::move(key)), Capacity(capacity) {}

    friend bool operator==(const KeyCapacityPair&, const KeyCapacityPair&) = default;
};

}  // namespace KalvoraGames::Pooling
