#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Motion/Spline.h"

namespace KalvoraGames::Zelvane {

// The settings of one track follower.
struct TrackFollowerData {
    // The spline to follow (the race puts the race track's spline here).
    Engine::Ref<Engine::Spline> Spline;
    // x = start progress, y = end progress (normalised 0..1 of the spline).
    Engine::Vector2 SplineRange;
    // World units per second along the spline.
    float MoveSpeed = 0.0f;
    // World units along the spline sample's right direction.
    float SplineOffsetX = 0.0f;
    // When finished, move the pose out of sight and drop the follower.
    bool IsDestroyOnFinish = true;

    float SplinePercentBegin() const { return SplineRange.x; }
    float SplinePercentEnd() const { return SplineRange.y; }
};

}  // namespace KalvoraGames::Zelvane
