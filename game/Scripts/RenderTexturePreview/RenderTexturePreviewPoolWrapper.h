/*
 * Declares a pool wrapper that passes the pool service to its base class and adds one thing of its
 * own: GetHandler, which decides the kind of handler an object is wrapped in.
 */
#pragma once

#include <memory>

#include "game/Scripts/Pool/BasePoolWrapper.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewConfig.h"

namespace KalvoraGames::Zelvane {

// Hands previewed models out of the pool on the preview layer.
class RenderTexturePreviewPoolWrapper final : public BasePoolWrapper {
public:
    RenderTexturePreviewPoolWrapper(std::shared_ptr<ISceneObjectPoolService> poolService,
                                    const RenderTexturePreviewConfig& config)
        : BasePoolWrapper(std::move(poolService)), _config(config) {}

protected:
    std::shared_ptr<IPoolObjectHandler> GetHandler(std::shared_ptr<Engine::SceneObject> sceneObject) override;

private:
    // A copy, so later changes to the caller's settings do not reach this wrapper.
    RenderTexturePreviewConfig _config;
};

}  // namespace KalvoraGames::Zelvane
