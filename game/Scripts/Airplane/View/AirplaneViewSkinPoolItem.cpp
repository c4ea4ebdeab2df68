/*
 * Exposes the trail list to serialization under the key "TrailRenderers" and registers the
 * component type, so that plane models can carry it.
 */
#include "game/Scripts/Airplane/View/AirplaneViewSkinPoolItem.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

void AirplaneViewSkinPoolItem::Visit(Engine::FieldVisitor& v) {
    v("TrailRenderers", TrailRenderers);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::AirplaneViewSkinPoolItem)
