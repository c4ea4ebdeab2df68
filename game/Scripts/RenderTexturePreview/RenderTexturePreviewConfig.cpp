/*
 * Hands the rig's pool key and the preview layer to a field visitor, each under its member's name.
 */
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewConfig.h"

#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

void RenderTexturePreviewConfig::Visit(Engine::FieldVisitor& v) {
    v("RenderTexturePreviewAssetKey", RenderTexturePreviewAssetKey);
    v("PreviewLayer", PreviewLayer);
}

}  // namespace KalvoraGames::Zelvane
