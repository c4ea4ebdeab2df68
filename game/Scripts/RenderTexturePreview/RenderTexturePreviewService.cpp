#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewService.h"

#include <algorithm>

namespace KalvoraGames::Zelvane {

RenderTexturePreviewService::RenderTexturePreviewService(std::shared_ptr<RenderTexturePreviewConfig> config,
                                                         std::shared_ptr<ISceneObjectPoolService> poolService)
    : _config(std::move(config)),
      _poolService(std::move(poolService)),
      _objectPool(std::make_shared<RenderTexturePreviewPoolWrapper>(_poolService, *_config)) {}

std::shared_ptr<IRenderTexturePreview> RenderTexturePreviewService::CreateObjectPreview(
    const std::string& assetKey, Engine::Vector2Int previewSize) {
    auto preview = MakePreview(assetKey, previewSize);
    preview->Initialize();
    Add(preview);
    return preview;
}

Engine::Task<std::shared_ptr<IRenderTexturePreview>> RenderTexturePreviewService::CreateObjectPreviewAsync(
    std::string assetKey, Engine::Vector2Int previewSize) {
    // Held for the wait, so the list the preview joins is still there when it does.
    auto self = shared_from_this();
    auto preview = MakePreview(assetKey, previewSize);
    co_await preview->InitializeAsync();
    Add(preview);
    co_return preview;
}

void RenderTexturePreviewService::ClearAll() {
    // Each disposal takes its preview out of _previews, so walk a copy.
    const auto previews = _previews;
    for (auto it = previews.rbegin(); it != previews.rend(); ++it) {
        (*it)->Dispose();
    }
    _previews.clear();
}

std::shared_ptr<RenderTexturePreview> RenderTexturePreviewService::MakePreview(const std::string& assetKey,
                                                                               Engine::Vector2Int previewSize) const {
    return std::make_shared<RenderTexturePreview>(assetKey, previewSize, *_config, _poolService, _objectPool);
}

void RenderTexturePreviewService::Add(const std::shared_ptr<RenderTexturePreview>& preview) {
    _previews.push_back(preview);
    RefreshPositions();
    std::weak_ptr<RenderTexturePreviewService> service = weak_from_this();
    const RenderTexturePreview* key = preview.get();
    static_cast<void>(preview->OnDisposed().Add([service, key] {
        if (auto alive = service.lock()) {
            alive->Remove(key);
        }
    }));
}

void RenderTexturePreviewService::Remove(const RenderTexturePreview* preview) {
    const auto it = std::find_if(_previews.begin(), _previews.end(),
                                 [preview](const auto& entry) { return entry.get() == preview; });
    if (it == _previews.end()) {
        return;
    }
    _previews.erase(it);
    RefreshPositions();
}

// Each rig at the cursor after a step of twice its model's size, then the cursor one more
// such step on: neighbours stand at least one model size apart.
void RenderTexturePreviewService::RefreshPositions() {
    Engine::Vector3 cursor = Engine::Vector3::zero();
    for (const auto& preview : _previews) {
        const Engine::Vector3 step = preview->ObjectDimensions() * OffsetFactor;
        cursor += step;
        preview->SetLayoutPosition(cursor);
        cursor += step;
    }
}

}  // namespace KalvoraGames::Zelvane
