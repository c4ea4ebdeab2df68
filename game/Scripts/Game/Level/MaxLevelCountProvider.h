#pragma once

#include "game/Scripts/Game/Level/IMaxLevelCountProvider.h"

namespace KalvoraGames::Zelvane {

// The number of level scenes as a value: what the application scope answers for
// IMaxLevelCountProvider, so the count outlives the bootstrap scene that authored it.
class MaxLevelCountProvider final : public IMaxLevelCountProvider {
public:
    explicit MaxLevelCountProvider(int maxLevel) : _maxLevel(maxLevel) {}
    int MaxLevel() const override { return _maxLevel; }

private:
    int _maxLevel;
};

}  // namespace KalvoraGames::Zelvane
