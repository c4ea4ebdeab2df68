#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/pooling/Runtime/KeyCapacityPair.h"

namespace KalvoraGames::Pooling {

// Counts per key for a pre-warm (instances wanted) or a release by counts (instances to
// destroy), kept in the order keys were first added.
//
// Unlike a plain dictionary, Add of a present key adds onto its count; Set replaces.
// Iterating yields KeyCapacityPair values.
class PoolWarmingParameters {
public:
    using KeyValuePair = std::pair<std::string, std::int32_t>;
    using const_iterator = std::vector<KeyCapacityPair>::const_iterator;

    // Milliseconds a pre-warm may hold a frame before it yields to the next one.
    std::int32_t MaxMillisToYieldPreWarm = 10;

    // The count of the key; throws Engine::ArgumentException when absent.
    std::int32_t operator[](const std::string& key) const;
    void Set(const std::string& key, std::int32_t value);
    std::vector<std::string> Keys() const;
    std::vector<std::int32_t> Values() const;
    bool ContainsKey(const std::string& key) const { return Find(key) != _entries.end(); }
    void Add(const std::string& key, std::int32_t value);
    void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }
    bool Remove(const std::string& key);
    // Removes the key only when its count equals the pair's.
    bool Remove(const KeyValuePair& pair);
    bool TryGetValue(const std::string& key, std::int32_t& value) const;
    bool Contains(const KeyValuePair& pair) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(_entries.size()); }
    bool IsReadOnly() const { return false; }
    void Clear() { _entries.clear(); }
    // Writes the pairs into `array` from `index` on, growing it when needed.
    void CopyTo(std::vector<KeyValuePair>& array, std::size_t index) const;
    std::vector<KeyValuePair> KeyValuePairs() const;

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    std::vector<KeyCapacityPair>::const_iterator Find(const std::string& key) const;
    std::vector<KeyCapacityPair>::iterator Find(const std::string& key);

    std::vector<KeyCapacityPair> _entries;
};

}  // namespace KalvoraGames::Pooling
