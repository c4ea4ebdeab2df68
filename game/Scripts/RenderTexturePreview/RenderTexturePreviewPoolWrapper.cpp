/*
 * Wraps a pooled object in a handler that gets a pointer to this wrapper and the settings holding
 * the preview layer.
 */
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewPoolWrapper.h"

#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewPoolObjectHandler.h"

namespace KalvoraGames::Zelvane {

std::shared_ptr<IPoolObjectHandler> RenderTexturePreviewPoolWrapper::GetHandler(
    std::shared_ptr<Engine::SceneObject> sceneObject) {
    return std::make_shared<RenderTexturePreviewPoolObjectHandler>(std::move(sceneObject), this, _config);
}

}  // namespace KalvoraGames::Zelvane
