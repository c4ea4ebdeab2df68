#pragma once

namespace KalvoraGames::Zelvane {

// Developer cheats that race code reads: a forward speed added to every plane at every
// fixed step, an indestructible player, and paused obstacle animations.
class ICheatConfig {
public:
    virtual ~ICheatConfig() = default;
    virtual float SpeedMultiplier() const = 0;
    virtual bool IsPlayerIndestructible() const = 0;
    virtual bool IsAnimationPaused() const = 0;
};

}  // namespace KalvoraGames::Zelvane
