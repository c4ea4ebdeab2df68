#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Core {

// A dictionary stored in authored data as two parallel lists, `_keyData` and `_valueData`.
// Visit writes the entries into the lists before the fields are visited and rebuilds the
// entries from the lists afterwards, so the same Visit serves saving, loading and cloning.
// Loading pairs the lists by index up to the shorter one; a repeated key keeps its later value.
template <class TKey, class TValue, class Hash = std::hash<TKey>>
class SerializedDictionary : public std::unordered_map<TKey, TValue, Hash> {
public:
    // Called before the object is saved: the lists become the entries.
    void OnBeforeSerialize() {
        _keyData.clear();
        _valueData.clear();
        for (const auto& [key, value] : *this) {
            _keyData.push_back(key);
            _valueData.push_back(value);
        }
    }

    // Called after the object was loaded: the entries become the lists' pairs.
    void OnAfterDeserialize() {
        this->clear();
        std::size_t count = std::min(_keyData.size(), _valueData.size());
        for (std::size_t i = 0; i < count; ++i) {
            this->insert_or_assign(_keyData[i], _valueData[i]);
        }
    }

    void Visit(Engine::FieldVisitor& v) {
        OnBeforeSerialize();
        v("_keyData", _keyData);
        v("_valueData", _valueData);
        OnAfterDeserialize();
    }

    const std::vector<TKey>& KeyData() const noexcept { return _keyData; }
    const std::vector<TValue>& ValueData() const noexcept { return _valueData; }

protected:
    SerializedDictionary() = default;

    std::vector<TKey> _keyData;
    std::vector<TValue> _valueData;
};

}  // namespace KalvoraGames::Core
