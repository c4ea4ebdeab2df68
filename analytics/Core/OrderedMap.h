#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Core/Exception.h"

namespace KalvoraGames::AnalyticService {

// A map that enumerates in insertion order, as the analytics maps must (parameters reach
// providers in the order the profile lists them). Small maps (an event's parameters) look keys
// up by scanning their entries, so they allocate nothing but the entries; from kIndexFrom
// entries on, lookups go through a hash index, so large imported tables stay linear. Setting
// an existing key keeps its position.
template <typename TKey, typename TValue, typename THash = std::hash<TKey>>
class OrderedMap {
public:
    using value_type = std::pair<TKey, TValue>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // Entries in list order; a repeated key fails as Add does.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) {
            Add(entry.first, entry.second);
        }
    }

    // Appends a new key. Throws Engine::ArgumentException "An item with the same key has
    // already been added. Key: <key>" for a key already present.
    void Add(const TKey& key, TValue value) {
        if (Position(key) != kAbsent) {
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            KeyText(key));
        }
        _entries.emplace_back(key, std::move(value));
        if (!_index.empty()) {
            _index.emplace(key, _entries.size() - 1);
        } else if (_entries.size() >= kIndexFrom) {
            for (std::size_t position = 0; position < _entries.size(); ++position) {
                _index.emplace(_entries[position].first, position);
            }
        }
    }
    // Overwrites the value of a present key in place, else appends it.
    void Set(const TKey& key, TValue value) {
        if (TValue* found = Find(key)) {
            *found = std::move(value);
            return;
        }
        Add(key, std::move(value));
    }
    // False when the key was not present.
    bool Remove(const TKey& key) {
        const std::size_t position = Position(key);
        if (position == kAbsent) {
            return false;
        }
        _index.erase(key);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [entryKey, entryPosition] : _index) {
            if (entryPosition > position) {
                --entryPosition;
            }
        }
        return true;
    }
    void Clear() {
        _entries.clear();
        _index.clear();
    }

    bool ContainsKey(const TKey& key) const { return Position(key) != kAbsent; }
    // Null when absent; valid until the map changes.
    TValue* Find(const TKey& key) {
        const std::size_t position = Position(key);
        return position == kAbsent ? nullptr : &_entries[position].second;
    }
    const TValue* Find(const TKey& key) const {
        const std::size_t position = Position(key);
        return position == kAbsent ? nullptr : &_entries[position].second;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        if (found) {
            value = *found;
        }
        return found != nullptr;
    }
    // Throws Engine::ArgumentException "The given key '<key>' was not present." when absent.
    const TValue& At(const TKey& key) const {
        const TValue* found = Find(key);
        if (!found) {
            throw Engine::ArgumentException("The given key '" + KeyText(key) + "' was not present.");
        }
        return *found;
    }

    std::size_t size() const noexcept { return _entries.size(); }
    bool empty() const noexcept { return _entries.empty(); }
    const_iterator begin() const noexcept { return _entries.begin(); }
    const_iterator end() const noexcept { return _entries.end(); }
    void reserve(std::size_t count) {
        _entries.reserve(count);
        if (count >= kIndexFrom) {
            _index.reserve(count);
        }
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._entries == b._entries; }

    // The size from which lookups go through the hash index.
    static constexpr std::size_t kIndexFrom = 32;

private:
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

    // The key's place among the entries, or kAbsent. The index exists once the map has
    // reached kIndexFrom entries (and until it is cleared).
    std::size_t Position(const TKey& key) const {
        if (_index.empty()) {
            for (std::size_t position = 0; position < _entries.size(); ++position) {
                if (_entries[position].first == key) {
                    return position;
                }
            }
            return kAbsent;
        }
        auto found = _index.find(key);
        return found == _index.end() ? kAbsent : found->second;
    }

    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_convertible_v<const TKey&, std::string>) {
            return std::string(key);
        } else {
            return std::to_string(key);
        }
    }

    std::vector<value_type> _entries;
    std::unordered_map<TKey, std::size_t, THash> _index;
};

// Text to text, in insertion order: custom attributes of profiles and events.
using AttributeMap = OrderedMap<std::string, std::string>;

}  // namespace KalvoraGames::AnalyticService
