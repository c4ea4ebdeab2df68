/*
 * Backs one plane's button in the hangar list, turning a plane id into a thumbnail request and a
 * click into a change of the hangar's state. Thumbnails go through the shared preview request at
 * the thumbnail size, and a selection is forwarded to the hangar's model, which is locked just for
 * the length of the call.
 */
#include "game/Scripts/UI/HangarScreen/HangarAirplaneSelectButtonViewModel.h"

#include <utility>

#include "game/Scripts/Misc/SharedConstants.h"
#include "game/Scripts/UI/HangarScreen/HangarAirplanePreviewRequest.h"
#include "game/Scripts/UI/HangarScreen/IHangarScreenViewModel.h"

namespace KalvoraGames::Zelvane {

HangarAirplaneSelectButtonViewModel::HangarAirplaneSelectButtonViewModel(
    Zelvane::AirplaneConfigId airplaneConfigId, std::shared_ptr<IInventoryService> inventoryService,
    std::shared_ptr<IRenderTexturePreviewService> renderTexturePreviewService,
    std::shared_ptr<Base::IUpdateSender> updateSender, Engine::RectTransform* viewport,
    std::weak_ptr<IHangarScreenViewModel> hangarScreenViewModel)
    : _airplaneConfigId(std::move(airplaneConfigId)),
      _inventoryService(std::move(inventoryService)),
      _renderTexturePreviewService(std::move(renderTexturePreviewService)),
      _updateSender(std::move(updateSender)),
      _viewport(viewport),
      _hangarScreenViewModel(std::move(hangarScreenViewModel)) {}

Engine::Task<std::shared_ptr<IRenderTexturePreview>>
HangarAirplaneSelectButtonViewModel::GetAirplanePreviewAsync(Zelvane::AirplaneConfigId configId) {
    return HangarAirplanePreviewRequest::Create(_renderTexturePreviewService, std::move(configId),
                                                SharedConstants::Preview::ThumbnailPreviewSize);
}

void HangarAirplaneSelectButtonViewModel::SelectAirplane() {
    // Does nothing once the hangar's model is gone; while it exists, the lock keeps it alive
    // across both calls.
    if (auto hangar = _hangarScreenViewModel.lock()) {
        // The selection goes first, so its listeners run while the previous plane is still
        // current. For a plane not owned this is the call that has an effect, which lets the
        // player view it without flying it.
        hangar->SetSelectedAirplaneConfigId(_airplaneConfigId);
        hangar->SetCurrentAirplaneConfigId(_airplaneConfigId);
    }
}

}  // namespace KalvoraGames::Zelvane
