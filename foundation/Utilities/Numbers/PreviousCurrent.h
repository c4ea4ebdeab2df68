#pragma once

namespace KalvoraGames::Zelvane::Utilities {

// A simulated quantity's values before and after the last fixed step. The writer calls Reset
// when its simulation (re)starts and SetNext once per fixed step; frame-time readers blend
// Previous towards Current. Shared between writer and readers (hold it by shared_ptr); a
// copy is an independent object.
template <typename T>
class PreviousCurrent {
public:
    PreviousCurrent() { Reset(T{}); }
    explicit PreviousCurrent(const T& value) { Reset(value); }
    PreviousCurrent(const PreviousCurrent&) = default;
    PreviousCurrent& operator=(const PreviousCurrent&) = default;

    const T& Previous() const noexcept { return _previous; }
    const T& Current() const noexcept { return _current; }

    // Both values become value, so no blend runs between a stale and a fresh value.
    void Reset(const T& value) {
        _previous = value;
        _current = value;
    }

    // The old Current moves into Previous, then value is stored.
    void SetNext(const T& value) {
        _previous = _current;
        _current = value;
    }

private:
    T _previous{};
    T _current{};
};

}  // namespace KalvoraGames::Zelvane::Utilities
