#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Core/Ref.h"
#include "game/Scripts/Pool/BasePoolObjectHandler.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewConfig.h"

namespace KalvoraGames::Zelvane {

// A previewed model: while handed out, every object of it that was active when it came out
// of the pool is on the preview layer; on release each gets its own layer back.
class RenderTexturePreviewPoolObjectHandler final : public BasePoolObjectHandler {
public:
    RenderTexturePreviewPoolObjectHandler(std::shared_ptr<Engine::SceneObject> sceneObject, IPoolWrapper* pool,
                                          const RenderTexturePreviewConfig& config)
        : BasePoolObjectHandler(std::move(sceneObject), pool), _config(config) {}

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    // Each switched object with the layer it had before.
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, int>> _layerDictionary;
    RenderTexturePreviewConfig _config;
};

}  // namespace KalvoraGames::Zelvane
