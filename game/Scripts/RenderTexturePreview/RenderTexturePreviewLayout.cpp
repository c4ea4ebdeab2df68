/*
 * Hands the rig's camera and model container to a field visitor by name, and registers the
 * component type from outside the namespace.
 */
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

void RenderTexturePreviewLayout::Visit(Engine::FieldVisitor& v) {
    v("Camera", Camera);
    v("ObjectContainer", ObjectContainer);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::RenderTexturePreviewLayout)
