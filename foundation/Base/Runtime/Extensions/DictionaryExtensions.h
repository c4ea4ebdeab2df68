#pragma once

namespace KalvoraGames::Base {

// Emptiness and a safe look-up on dictionaries (any map type with find and empty). The
// pointer forms accept a missing dictionary.
class DictionaryExtensions {
public:
    DictionaryExtensions() = delete;

    template <typename Map>
    static bool IsNullOrEmpty(const Map& dictionary) {
        return dictionary.empty();
    }
    template <typename Map>
    static bool IsNullOrEmpty(const Map* dictionary) {
        return dictionary == nullptr || dictionary->empty();
    }

    // False with the default value when the dictionary is missing or lacks the key.
    template <typename Map, typename Key, typename Value>
    static bool TryGetValueSafe(const Map* dictionary, const Key& key, Value& value) {
        if (dictionary != nullptr) {
            auto found = dictionary->find(key);
            if (found != dictionary->end()) {
                value = found->second;
                return true;
            }
        }
        value = Value{};
        return false;
    }
    template <typename Map, typename Key, typename Value>
    static bool TryGetValueSafe(const Map& dictionary, const Key& key, Value& value) {
        return TryGetValueSafe(&dictionary, key, value);
    }
};

}  // namespace KalvoraGames::Base
