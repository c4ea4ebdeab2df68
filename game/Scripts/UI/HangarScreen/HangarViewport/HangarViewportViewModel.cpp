/*
 * Serves the hangar's large preview: it requests pictures at the viewport size and carries out the
 * purchase of the selected plane. The purchase reads the selection from the hangar's model and
 * writes to the inventory, whose event then tells the viewport to refresh; nothing is reported
 * back directly.
 */
#include "game/Scripts/UI/HangarScreen/HangarViewport/HangarViewportViewModel.h"

#include <utility>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"
#include "game/Scripts/Misc/SharedConstants.h"
#include "game/Scripts/UI/HangarScreen/HangarAirplanePreviewRequest.h"
#include "game/Scripts/UI/HangarScreen/IHangarScreenViewModel.h"

namespace KalvoraGames::Zelvane {

HangarViewportViewModel::HangarViewportViewModel(
    std::shared_ptr<IInventoryService> inventoryService,
    std::shared_ptr<IRenderTexturePreviewService> renderTexturePreviewService,
    std::shared_ptr<Base::IUpdateSender> updateSender,
    std::weak_ptr<IHangarScreenViewModel> hangarScreenViewModel)
    : _inventoryService(std::move(inventoryService)),
      _renderTexturePreviewService(std::move(renderTexturePreviewService)),
      _updateSender(std::move(updateSender)),
      _hangarScreenViewModel(std::move(hangarScreenViewModel)) {}

Engine::Task<std::shared_ptr<IRenderTexturePreview>> HangarViewportViewModel::GetAirplanePreviewAsync(
    AirplaneConfigId configId) {
    // Has to come before the id is moved into the request below. Logging does not end the call:
    // the request is still made.
    if (AirplaneConfigs::GetAirplaneViewId(configId.ViewId) == nullptr) {
        Base::Log::Error(HangarAirplanePreviewRequest::MissingViewRowMessage(configId));
    }
    return HangarAirplanePreviewRequest::Create(_renderTexturePreviewService, std::move(configId),
                                                SharedConstants::Preview::ViewportPreviewSize);
}

// An id without a plane row (an empty selection, say) must never be saved as the plane
// the player races with.
void HangarViewportViewModel::BuySelectedAirplane() {
    // Locked for the whole purchase; once the hangar's model is gone there is no selection to buy.
    auto hangar = _hangarScreenViewModel.lock();
    if (hangar == nullptr) {
        return;
    }
    // A copy, because an inventory handler might select another plane between the two calls below,
    // and both must work on the same one.
    const AirplaneConfigId selected = hangar->SelectedAirplaneConfigId();
    if (!AirplaneConfigs::ContainsAirplaneId(selected)) {
        return;
    }
    // Added before it is made current, since only an owned plane can become current; the other way
    // round the second call would change nothing.
    _inventoryService->AddAirplane(selected);
    _inventoryService->SetCurrentAirplaneConfigId(selected);
}

}  // namespace KalvoraGames::Zelvane
