#pragma once

#include "game/Scripts/Cheats/ICheatConfig.h"

namespace KalvoraGames::Zelvane {

// The cheat configuration outside the editor: nothing is ever on.
class NullCheatConfig final : public ICheatConfig {
public:
    float SpeedMultiplier() const override { return 0.0f; }
    bool IsPlayerIndestructible() const override { return false; }
    bool IsAnimationPaused() const override { return false; }
};

}  // namespace KalvoraGames::Zelvane
