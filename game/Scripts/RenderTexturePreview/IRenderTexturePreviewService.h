#pragma once

#include <memory>
#include <string>

#include "engine/Math/Vector2Int.h"
#include "engine/Tasks/Task.h"
#include "game/Scripts/RenderTexturePreview/IRenderTexturePreview.h"

namespace KalvoraGames::Zelvane {

// Makes render-texture previews of pooled models and keeps their rigs apart in world space.
class IRenderTexturePreviewService {
public:
    virtual ~IRenderTexturePreviewService() = default;
    // A preview of the model of the key, rendered at the size in pixels (width, height); the
    // rig and the model must already be cached in the pool.
    virtual std::shared_ptr<IRenderTexturePreview> CreateObjectPreview(const std::string& assetKey,
                                                                       Engine::Vector2Int previewSize) = 0;
    // The same, fetching missing templates first. A failed get fails the task.
    virtual Engine::Task<std::shared_ptr<IRenderTexturePreview>> CreateObjectPreviewAsync(
        std::string assetKey, Engine::Vector2Int previewSize) = 0;
    // Disposes every live preview, the newest first.
    virtual void ClearAll() = 0;
};

}  // namespace KalvoraGames::Zelvane
