#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace KalvoraGames::AnalyticService {

// A set that enumerates in insertion order: reported funnel steps, imported id sets.
template <typename T>
class OrderedSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    // False when the value was present already (the set is unchanged).
    bool Add(const T& value) {
        if (!_index.insert(value).second) {
            return false;
        }
        _items.push_back(value);
        return true;
    }
    bool Contains(const T& value) const { return _index.contains(value); }
    void Clear() {
        _items.clear();
        _index.clear();
    }

    std::size_t size() const noexcept { return _items.size(); }
    bool empty() const noexcept { return _items.empty(); }
    const_iterator begin() const noexcept { return _items.begin(); }
    const_iterator end() const noexcept { return _items.end(); }
    const std::vector<T>& Items() const noexcept { return _items; }

private:
    std::vector<T> _items;
    std::unordered_set<T> _index;
};

}  // namespace KalvoraGames::AnalyticService
