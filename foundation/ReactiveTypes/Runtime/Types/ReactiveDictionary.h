#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <ranges>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Core/Exception.h"
#include "foundation/ReactiveTypes/Runtime/Types/IReactiveDictionaryReadOnly.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveEvent.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveValueTraits.h"

namespace KalvoraGames::ReactiveTypes {

// A hash map that raises an event after every change: OnAddItem, OnElementChange,
// OnRemoveItem and OnClear. Additions and removals can also be queued (AddLate, RemoveLate)
// and applied in one step (Apply). Each event kind reuses one argument object for the
// dictionary's whole life: handlers copy what they need before returning.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class ReactiveDictionary final : public IReactiveDictionaryReadOnly<TKey, TValue, Hash, KeyEqual> {
    using Base = IReactiveDictionaryReadOnly<TKey, TValue, Hash, KeyEqual>;

public:
    using Map = typename Base::Map;
    using PairArgs = typename Base::PairArgs;
    using ClearArgs = typename Base::ClearArgs;
    using const_iterator = typename Base::const_iterator;
    using KeyTraits = ReactiveValueTraits<TKey>;
    using ValueTraits = ReactiveValueTraits<TValue>;

    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    EventSource<const PairArgs&>& OnAddItem() override { return _onAddItem; }
    EventSource<const ClearArgs&>& OnClear() override { return _onClear; }
    EventSource<const PairArgs&>& OnElementChange() override { return _onElementChange; }
    EventSource<const PairArgs&>& OnRemoveItem() override { return _onRemoveItem; }

    // Fails with an ArgumentException, before anything changes, when the key is present.
    void Add(const TKey& key, const TValue& value) {
        ThrowIfMissingKey(key);
        auto [it, inserted] = _dictionary.try_emplace(key, value);
        if (!inserted) {
            ThrowDuplicateKey(key);
        }
        Raise(_onAddItem, _onAddItemArgs, key, value);
    }
    void Add(const std::pair<const TKey, TValue>& pair) { Add(pair.first, pair.second); }

    const TValue& operator[](const TKey& key) const override { return Get(key); }

    // Fails with "Fail get value from ReactiveDictionary. Key: <key>" when the key is absent.
    const TValue& Get(const TKey& key) const {
        try {
            ThrowIfMissingKey(key);
            auto it = _dictionary.find(key);
            if (it == _dictionary.end()) {
                throw Engine::ArgumentException("The given key '" + KeyTraits::ToText(key) +
                                                "' was not present in the dictionary.");
            }
            return it->second;
        } catch (...) {
            throw Engine::Exception(
                "Fail get value from " + std::string(ClassName) + ". Key: " + KeyTraits::ToText(key),
                std::current_exception());
        }
    }

    // Writes a value: adds an absent key (OnAddItem), replaces a different value
    // (OnElementChange) and does nothing for an equal one.
    void Set(const TKey& key, const TValue& value) {
        ThrowIfMissingKey(key);
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) {
            _dictionary.emplace(key, value);
            Raise(_onAddItem, _onAddItemArgs, key, value);
            return;
        }
        if (!ValueTraits::IsMissing(it->second) && ValueTraits::Equals(it->second, value)) {
            return;
        }
        it->second = value;
        Raise(_onElementChange, _onChangeItemArgs, key, value);
    }

    bool Remove(const TKey& key) {
        ThrowIfMissingKey(key);
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) {
            return false;
        }
        // The node leaves the map but lives until the event is over: key may be a reference
        // to the stored key itself (Remove(d.begin()->first)).
        auto removed = _dictionary.extract(it);
        Raise(_onRemoveItem, _onRemoveArgs, removed.key(), removed.mapped());
        return true;
    }
    // Removes the pair's key; its value is not compared.
    bool Remove(const std::pair<const TKey, TValue>& pair) { return Remove(pair.first); }

    bool ContainsKey(const TKey& key) const {
        ThrowIfMissingKey(key);
        return _dictionary.contains(key);
    }
    bool Contains(const std::pair<const TKey, TValue>& pair) const override {
        return ContainsKey(pair.first);
    }

    bool TryGetValue(const TKey& key, TValue& value) const override {
        try {
            ThrowIfMissingKey(key);
        } catch (...) {
            throw Engine::Exception(
                std::string(ClassName) + " TryGetValue exception. Key: " + KeyTraits::ToText(key),
                std::current_exception());
        }
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) {
            value = TValue{};
            return false;
        }
        value = it->second;
        return true;
    }

    TValue GetSafe(const TKey& key) const override {
        TValue value{};
        TryGetValue(key, value);
        return value;
    }

    std::size_t Count() const override { return _dictionary.size(); }
    bool IsReadOnly() const { return false; }

    // Live views of the keys and values; copy them before changing the dictionary while walking.
    auto Keys() const { return std::views::keys(_dictionary); }
    auto Values() const { return std::views::values(_dictionary); }

    const_iterator begin() const override { return _dictionary.cbegin(); }
    const_iterator end() const override { return _dictionary.cend(); }

    // Empties the dictionary; OnClear receives a copy of the old contents, which its
    // handlers may keep. No OnRemoveItem is raised and the queues stay as they are.
    void Clear() {
        if (!_onClear.HasHandlers()) {
            _dictionary.clear();
            return;
        }
        Map copy = _dictionary;
        _dictionary.clear();
        _onClearArgs.Value = std::move(copy);
        _onClear.Invoke(_onClearArgs);
    }

    // Adds every pair in the source's order; a duplicate key stops the range and the pairs
    // added before it stay.
    template <class PairRange>
    void AddRange(const PairRange& pairs) {
        for (const auto& [key, value] : pairs) {
            Add(key, value);
        }
    }

    // Queues a pair for Apply; fails when the key is already queued.
    void AddLate(const TKey& key, const TValue& value) {
        ThrowIfMissingKey(key);
        if (!_lateAdditionalDictionary.try_emplace(key, value).second) {
            ThrowDuplicateKey(key);
        }
    }
    // Queues a key for removal by Apply; repeats are allowed.
    void RemoveLate(const TKey& key) { _lateRemoveList.push_back(key); }

    // Adds the queued pairs, then removes the queued keys (absent ones are passed over),
    // then empties both queues. A failure stops Apply with what was applied kept and both
    // queues left whole.
    void Apply() {
        for (const auto& [key, value] : _lateAdditionalDictionary) {
            Add(key, value);
        }
        for (const auto& key : _lateRemoveList) {
            Remove(key);
        }
        _lateAdditionalDictionary.clear();
        _lateRemoveList.clear();
    }

private:
    static constexpr const char* ClassName = "ReactiveDictionary";

    static void ThrowIfMissingKey(const TKey& key) {
        if (KeyTraits::IsMissing(key)) {
            throw Engine::ArgumentException("Value cannot be null. (Parameter 'key')");
        }
    }
    [[noreturn]] static void ThrowDuplicateKey(const TKey& key) {
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                        KeyTraits::ToText(key));
    }

    static void Raise(const ReactiveEvent<const PairArgs&>& event, PairArgs& args, const TKey& key,
                      const TValue& value) {
        args.Key = key;
        args.Value = value;
        event.Invoke(args);
    }

    ReactiveEvent<const PairArgs&> _onAddItem;
    ReactiveEvent<const ClearArgs&> _onClear;
    ReactiveEvent<const PairArgs&> _onElementChange;
    ReactiveEvent<const PairArgs&> _onRemoveItem;
    Map _dictionary;
    Map _lateAdditionalDictionary;
    std::vector<TKey> _lateRemoveList;
    PairArgs _onAddItemArgs;
    PairArgs _onChangeItemArgs;
    PairArgs _onRemoveArgs;
    ClearArgs _onClearArgs;
};

}  // namespace KalvoraGames::ReactiveTypes
