#pragma once

#include "engine/Math/Vector3.h"

namespace KalvoraGames::Zelvane {

// One place of the start grid.
struct StartPointData {
    // The point belongs to the user's plane.
    bool IsUser = false;
    // In the track's start frame: x across the track, y up, z along it (units).
    Engine::Vector3 Pos;
};

}  // namespace KalvoraGames::Zelvane
