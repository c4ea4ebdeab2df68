#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace KalvoraGames::Base {

// A dictionary from a key to a list of values. Keys stay when their list becomes empty.
template <typename TKey, typename TValue>
class DictionaryOfLists {
public:
    DictionaryOfLists() = default;
    explicit DictionaryOfLists(std::size_t capacity) { _dictionary.reserve(capacity); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_dictionary.size());
        for (const auto& [key, list] : _dictionary) {
            keys.push_back(key);
        }
        return keys;
    }
    std::vector<std::vector<TValue>> Values() const {
        std::vector<std::vector<TValue>> values;
        values.reserve(_dictionary.size());
        for (const auto& [key, list] : _dictionary) {
            values.push_back(list);
        }
        return values;
    }

    // The list stored for key; std::out_of_range for a missing key.
    const std::vector<TValue>& operator[](const TKey& key) const { return _dictionary.at(key); }
    std::vector<TValue>& Get(const TKey& key) { return _dictionary.at(key); }
    // Stores list for key, replacing any list stored before.
    void Set(const TKey& key, std::vector<TValue> list) { _dictionary[key] = std::move(list); }

    // Appends to the key's list, which is created when the key is absent.
    void Add(const TKey& key, const TValue& value) { _dictionary[key].push_back(value); }
    void Add(const TKey& key, const std::vector<TValue>& values) {
        auto& list = _dictionary[key];
        list.insert(list.end(), values.begin(), values.end());
    }

    // The stored list, or null when the key is absent.
    bool TryGetValue(const TKey& key, const std::vector<TValue>*& list) const {
        auto found = _dictionary.find(key);
        list = found == _dictionary.end() ? nullptr : &found->second;
        return list != nullptr;
    }

    // Removes the first occurrence of value from the key's list; the key stays.
    bool TryRemove(const TKey& key, const TValue& value) {
        auto found = _dictionary.find(key);
        if (found == _dictionary.end()) {
            return false;
        }
        auto& list = found->second;
        auto item = std::find(list.begin(), list.end(), value);
        if (item == list.end()) {
            return false;
        }
        list.erase(item);
        return true;
    }

    bool ContainsKey(const TKey& key) const { return _dictionary.contains(key); }
    void Clear() { _dictionary.clear(); }

private:
    std::unordered_map<TKey, std::vector<TValue>> _dictionary;
};

}  // namespace KalvoraGames::Base
