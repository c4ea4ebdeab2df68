#pragma once

namespace KalvoraGames::Base {

// Receives progress values of a long operation.
template <typename T>
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Report(T value) = 0;
};

}  // namespace KalvoraGames::Base
