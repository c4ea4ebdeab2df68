#pragma once

#include <vector>

namespace Utilities::Collections {

// Walks a list from its last element to its first. The list is neither copied nor owned: it
// must outlive the enumerator, and changes to it show through.
template <typename T>
class ReversedEnumerator {
public:
    explicit ReversedEnumerator(const std::vector<T>& source) : _source(&source) { Reset(); }

    // Steps to the previous element; false once past the first (and on every call after).
    bool MoveNext() {
        if (_index >= 0) {
            --_index;
        }
        return _index >= 0;
    }
    // The element at the current position, read now; only valid after a successful MoveNext.
    const T& Current() const { return (*_source)[static_cast<std::size_t>(_index)]; }
    void Reset() { _index = static_cast<int>(_source->size()); }
    void Dispose() { Reset(); }

private:
    const std::vector<T>* _source;
    int _index = 0;
};

}  // namespace Utilities::Collections
