/*
 * Stores counts per key in a plain vector that is searched from the front, so iteration follows
 * the order in which keys were first added. Writers look the key up before appending, which keeps
 * keys unique, and lookups cost time in proportion to the number of keys.
 */
#include "framework/pooling/Runtime/PoolWarmingParameters.h"

#include <algorithm>

#include "engine/Core/Exception.h"

namespace KalvoraGames::Pooling {

std::vector<KeyCapacityPair>::const_iterator PoolWarmingParameters::Find(const std::string& key) const {
    return std::find_if(_entries.begin(), _entries.end(),
                        [&](const KeyCapacityPair& pair) { return pair.Key == key; });
}

std::vector<KeyCapacityPair>::iterator PoolWarmingParameters::Find(const std::string& key) {
    return std::find_if(_entries.begin(), _entries.end(),
                        [&](const KeyCapacityPair& pair) { return pair.Key == key; });
}

// Unlike a standard map's operator, a missing key throws and is not inserted.
std::int32_t PoolWarmingParameters::operator[](const std::string& key) const {
    auto it = Find(key);
    if (it == _entries.end()) {
        throw Engine::ArgumentException("The given key '" + key + "' was not present in the parameters.");
    }
    return it->Capacity;
}

void PoolWarmingParameters::Set(const std::string& key, std::int32_t value) {
    if (auto it = Find(key); it != _entries.end()) {
        it->Capacity = value;
    } else {
        _entries.emplace_back(key, value);
    }
}

std::vector<std::string> PoolWarmingParameters::Keys() const {
    std::vector<std::string> keys;
    for (const auto& pair : _entries) {
        keys.push_back(pair.Key);
    }
    return keys;
}

std::vector<std::int32_t> PoolWarmingParameters::Values() const {
    std::vector<std::int32_t> values;
    for (const auto& pair : _entries) {
        values.push_back(pair.Capacity);
    }
    return values;
}

// Adding 3 and then 2 to one key leaves a single entry of 5, in its first position.
void PoolWarmingParameters::Add(const std::string& key, std::int32_t value) {
    if (auto it = Find(key); it != _entries.end()) {
        it->Capacity += value;
    } else {
        _entries.emplace_back(key, value);
    }
}

bool PoolWarmingParameters::Remove(const std::string& key) {
    auto it = Find(key);
    if (it == _entries.end()) {
        return false;
    }
    _entries.erase(it);
    return true;
}

bool PoolWarmingParameters::Remove(const KeyValuePair& pair) {
    return Contains(pair) && Remove(pair.first);
}

// On a miss the output is overwritten with 0, so a caller's earlier value does not survive.
bool PoolWarmingParameters::TryGetValue(const std::string& key, std::int32_t& value) const {
    auto it = Find(key);
    value = it == _entries.end() ? 0 : it->Capacity;
    return it != _entries.end();
}

bool PoolWarmingParameters::Contains(const KeyValuePair& pair) const {
    auto it = Find(pair.first);
    return it != _entries.end() && it->Capacity == pair.second;
}

void PoolWarmingParameters::CopyTo(std::vector<KeyValuePair>& array, std::size_t index) const {
    // Grows but never shrinks: 3 entries written from index 2 into an array of 1 resize it to 5,
    // leaving slot 1 default. Elements outside the written range are kept.
    if (array.size() < index + _entries.size()) {
        array.resize(index + _entries.size());
    }
    for (const auto& pair : _entries) {
        array[index++] = {pair.Key, pair.Capacity};
    }
}

std::vector<PoolWarmingParameters::KeyValuePair> PoolWarmingParameters::KeyValuePairs() const {
    std::vector<KeyValuePair> pairs;
    CopyTo(pairs, 0);
    return pairs;
}

}  // namespace KalvoraGames::Pooling
