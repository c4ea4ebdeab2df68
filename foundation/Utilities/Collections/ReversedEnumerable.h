/*
 * Adapts ReversedEnumerator's MoveNext and Current protocol to the begin and end iterators a
 * range-for needs.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "foundation/Utilities/Collections/ReversedEnumerator.h"

namespace Utilities::Collections {

// A reversed view of a list, usable in a range-for. The list is neither copied nor owned.
template <typename T>
class ReversedEnumerable {
public:
    // Keeps only the address, so the list must outlive this view and its iterators.
    explicit ReversedEnumerable(const std::vector<T>& source) : _source(&source) {}

    ReversedEnumerator<T> GetEnumerator() const { return ReversedEnumerator<T>(*_source); }

    class Iterator {
    public:
        Iterator(ReversedEnumerator<T> enumerator, bool atEnd) : _enumerator(enumerator), _atEnd(atEnd) {
            // The enumerator starts one past the last element, so one step is needed before the
            // first read: for {1, 2, 3} the index goes from 3 to 2. An empty list is at its end at
            // once.
            if (!_atEnd) {
                _atEnd = !_enumerator.MoveNext();
            }
        }
        const T& operator*() const { return _enumerator.Current(); }
        Iterator& operator++() {
            _atEnd = !_enumerator.MoveNext();
            return *this;
        }
        // Only meant for comparison with end(): two iterators on the same element are still
        // unequal.
        bool operator==(const Iterator& other) const { return _atEnd && other._atEnd; }

    private:
        ReversedEnumerator<T> _enumerator;
        bool _atEnd;
    };

    Iterator begin() const { return Iterator(GetEnumerator(), false); }
    Iterator end() const { return Iterator(GetEnumerator(), true); }

private:
    const std::vector<T>* _source;
};

}  // namespace Utilities::Collections
