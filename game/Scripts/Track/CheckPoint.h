#pragma once

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

// An authored checkpoint of the track layout.
struct CheckPoint {
    // Track progress 0..1 at which the checkpoint lies.
    float PositionNormalized = 0.0f;

    void Visit(Engine::FieldVisitor& v) { v("PositionNormalized", PositionNormalized); }
};

}  // namespace KalvoraGames::Zelvane
