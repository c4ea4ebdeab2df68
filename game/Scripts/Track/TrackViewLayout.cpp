/*
 * Presents the layout's authored fields by name to a field visitor and registers the component
 * type.
 */
#include "game/Scripts/Track/TrackViewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Zelvane {

void TrackViewLayout::Visit(Engine::FieldVisitor& v) {
    // Each field is paired with its key by hand, so a new field needs its own line here to reach a
    // visitor.
    v("PlayerSpawnPoint", PlayerSpawnPoint);
    v("TrackStartPoint", TrackStartPoint);
    v("SplineComponent", SplineComponent);
    v("FinishViewLayout", FinishViewLayout);
    v("CameraTrackNormalParts", CameraTrackNormalParts);
    v("AccelerationPartsSerialized", AccelerationPartsSerialized);
    v("CheckPoints", CheckPoints);
    v("SoftBorderThickness", SoftBorderThickness);
    v("SoftBorderLerpFactor", SoftBorderLerpFactor);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::TrackViewLayout)
