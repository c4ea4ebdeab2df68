#pragma once

#include "game/Scripts/Airplane/Sounds/AirplaneSamplesDictionary.h"

namespace Engine {
class FieldVisitor;
}

namespace KalvoraGames::Zelvane {

// The planes' engine sounds (a configuration asset of the level scope).
struct AirplaneSoundsConfig {
    AirplaneSamplesDictionary AirplaneEngineSamplesDict;
    // From the player's pitch angle (degrees) to the engine event's "speed" parameter.
    float PitchInverseProportion = 0.014f;

    void Visit(Engine::FieldVisitor& v);
};

}  // namespace KalvoraGames::Zelvane
