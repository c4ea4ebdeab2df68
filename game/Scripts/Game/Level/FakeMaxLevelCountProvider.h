#pragma once

#include "game/Scripts/Game/Level/IMaxLevelCountProvider.h"

namespace KalvoraGames::Zelvane {

// One level scene; used only by the editor redirect to the bootstrap scene.
class FakeMaxLevelCountProvider final : public IMaxLevelCountProvider {
public:
    int MaxLevel() const override { return 1; }
};

}  // namespace KalvoraGames::Zelvane
