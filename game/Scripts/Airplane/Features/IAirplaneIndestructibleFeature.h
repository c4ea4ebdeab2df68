#pragma once

#include "game/Scripts/Airplane/IAirplaneLogic.h"

namespace KalvoraGames::Zelvane::Death {

// Whether a crash of a plane counts at this moment.
class IAirplaneIndestructibleFeature {
public:
    virtual ~IAirplaneIndestructibleFeature() = default;
    virtual bool IsIndestructible(const IAirplaneLogic& airplaneLogic) const = 0;
};

}  // namespace KalvoraGames::Zelvane::Death
