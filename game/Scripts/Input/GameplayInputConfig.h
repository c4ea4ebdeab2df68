#pragma once

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

// Tunables of the touch steering (a configuration asset).
struct GameplayInputConfig {
    // Joystick input: drag distance, as a fraction of the screen width, that gives full yaw.
    float MaxDragDelta = 0.33f;
    // Position inputs: the central fraction of the screen width mapped onto 0..1 across
    // the track; the rest splits into two dead bands at the edges.
    float YawSensorWidth = 0.8f;

    void Visit(Engine::FieldVisitor& v) {
        v("MaxDragDelta", MaxDragDelta);
        v("YawSensorWidth", YawSensorWidth);
    }

    // A screen fraction (0 left edge, 1 right edge) as a place across the track, 0..1.
    float ScreenFractionToPosition(float screenFraction) const;
};

}  // namespace KalvoraGames::Zelvane
