/*
 * Lets a holder query and switch an object's paused state.
 */
#pragma once

namespace KalvoraGames::Base {

class IPauseable {
public:
    virtual ~IPauseable() = default;
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool isPaused) = 0;
};

}  // namespace KalvoraGames::Base
