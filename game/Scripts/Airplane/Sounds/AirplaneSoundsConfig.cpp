/*
 * Passes the engine sound table and the pitch factor to a field visitor under their serialized
 * names.
 */
#include "game/Scripts/Airplane/Sounds/AirplaneSoundsConfig.h"

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

void AirplaneSoundsConfig::Visit(Engine::FieldVisitor& v) {
    v("AirplaneEngineSamplesDict", AirplaneEngineSamplesDict);
    v("PitchInverseProportion", PitchInverseProportion);
}

}  // namespace KalvoraGames::Zelvane
