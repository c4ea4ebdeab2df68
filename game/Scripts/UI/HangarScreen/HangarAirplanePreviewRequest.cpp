/*
 * Resolves a plane id to its view row and passes that row's model key, with the wanted size, to
 * the preview service, whose task it awaits and returns.
 */
#include "game/Scripts/UI/HangarScreen/HangarAirplanePreviewRequest.h"

#include <fmt/format.h>

#include <utility>

#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

std::string HangarAirplanePreviewRequest::MissingViewRowMessage(const AirplaneConfigId& configId) {
    return fmt::format("{0} {1} not found in {2}", "AirplaneConfigId", configId.ToString(),
                       "AirplaneConfigs");
}

Engine::Task<std::shared_ptr<IRenderTexturePreview>> HangarAirplanePreviewRequest::Create(
    std::shared_ptr<IRenderTexturePreviewService> previewService, AirplaneConfigId configId,
    Engine::Vector2Int previewSize) {
    // The lookup goes by ViewId alone, while the error message prints the whole id. A missing row
    // throws before the service is asked for anything.
    const auto* viewRow = AirplaneConfigs::GetAirplaneViewId(configId.ViewId);
    if (viewRow == nullptr) {
        throw GameException(MissingViewRowMessage(configId));
    }
    auto request = previewService->CreateObjectPreviewAsync(viewRow->ModelAssetKey(), previewSize);
    co_return co_await std::move(request);
}

}  // namespace KalvoraGames::Zelvane
