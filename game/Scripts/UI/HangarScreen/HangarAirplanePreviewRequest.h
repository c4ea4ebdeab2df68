#pragma once

#include <memory>
#include <string>

#include "engine/Math/Vector2Int.h"
#include "engine/Tasks/Task.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/RenderTexturePreview/IRenderTexturePreview.h"
#include "game/Scripts/RenderTexturePreview/IRenderTexturePreviewService.h"

namespace KalvoraGames::Zelvane {

// The hangar's way from a plane id to a live preview of its model: the plane's view row
// names the model's pool key.
class HangarAirplanePreviewRequest {
public:
    HangarAirplanePreviewRequest() = delete;

    // "AirplaneConfigId <id> not found in AirplaneConfigs".
    static std::string MissingViewRowMessage(const AirplaneConfigId& configId);
    // A preview of the plane's model at the size in pixels. A plane without a view row fails
    // the task with a GameException carrying MissingViewRowMessage.
    static Engine::Task<std::shared_ptr<IRenderTexturePreview>> Create(
        std::shared_ptr<IRenderTexturePreviewService> previewService, AirplaneConfigId configId,
        Engine::Vector2Int previewSize);
};

}  // namespace KalvoraGames::Zelvane
