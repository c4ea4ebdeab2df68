#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/DI/Deps.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/RenderTexturePreview/IRenderTexturePreviewService.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreview.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewConfig.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewPoolWrapper.h"

namespace KalvoraGames::Zelvane {

// Level-scope maker of render-texture previews. It keeps the live previews in creation
// order and places their rigs along a diagonal, each beyond the previous one by twice both
// models' sizes, so that no camera sees another rig's model. A preview leaves the list when
// it is disposed; its removal handler holds the service weakly, so previews and service do
// not keep each other alive.
class RenderTexturePreviewService final : public IRenderTexturePreviewService,
                                          public virtual KalvoraGames::IDisposable,
                                          public std::enable_shared_from_this<RenderTexturePreviewService> {
public:
    static constexpr float OffsetFactor = 2.0f;

    using Inject = Engine::DI::Deps<RenderTexturePreviewConfig, ISceneObjectPoolService>;

    RenderTexturePreviewService(std::shared_ptr<RenderTexturePreviewConfig> config,
                                std::shared_ptr<ISceneObjectPoolService> poolService);

    std::shared_ptr<IRenderTexturePreview> CreateObjectPreview(const std::string& assetKey,
                                                               Engine::Vector2Int previewSize) override;
    Engine::Task<std::shared_ptr<IRenderTexturePreview>> CreateObjectPreviewAsync(
        std::string assetKey, Engine::Vector2Int previewSize) override;
    void ClearAll() override;
    // The previews belong to whoever asked for them; ClearAll ends what is left.
    void Dispose() override {}

    const std::vector<std::shared_ptr<RenderTexturePreview>>& Previews() const { return _previews; }

private:
    std::shared_ptr<RenderTexturePreview> MakePreview(const std::string& assetKey,
                                                      Engine::Vector2Int previewSize) const;
    void Add(const std::shared_ptr<RenderTexturePreview>& preview);
    void Remove(const RenderTexturePreview* preview);
    void RefreshPositions();

    std::shared_ptr<RenderTexturePreviewConfig> _config;
    std::shared_ptr<ISceneObjectPoolService> _poolService;
    std::shared_ptr<RenderTexturePreviewPoolWrapper> _objectPool;
    std::vector<std::shared_ptr<RenderTexturePreview>> _previews;
};

}  // namespace KalvoraGames::Zelvane
