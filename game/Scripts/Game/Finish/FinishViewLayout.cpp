/*
 * Lists the layout's authored fields for the engine's field visitor and registers the component
 * type.
 */
#include "game/Scripts/Game/Finish/FinishViewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

// The strings are the keys the visitor sees. They are separate from the member names, so renaming
// a member does not require a new key.
void FinishViewLayout::Visit(Engine::FieldVisitor& v) {
    v("AirplaneFinishPoints", AirplaneFinishPoints);
    v("CameraFinishPoint", CameraFinishPoint);
    v("CameraLookAtPoint", CameraLookAtPoint);
    v("StartSplineTangentLength", StartSplineTangentLength);
    v("EndSplineTangentLength", EndSplineTangentLength);
    v("AirplaneLandingDuration", AirplaneLandingDuration);
    v("CameraPositionShiftDuration", CameraPositionShiftDuration);
    v("CameraRotationShiftDuration", CameraRotationShiftDuration);
    v("FinishVFXs", FinishVFXs);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::FinishViewLayout)
