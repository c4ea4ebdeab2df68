/*
 * Declares the model behind the hangar's large preview. It keeps no plane of its own: the
 * selection is read from the hangar's model when needed and ownership from the inventory, so its
 * answers follow changes made elsewhere. Loading and buying are done in the source file.
 */
#pragma once

#include <memory>

#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "game/Scripts/Inventory/IInventoryService.h"
#include "game/Scripts/RenderTexturePreview/IRenderTexturePreviewService.h"
#include "game/Scripts/UI/HangarScreen/HangarViewport/IHangarViewportViewModel.h"

namespace KalvoraGames::Zelvane {

// The hangar's large preview, made by the hangar's model. It holds the hangar's model weakly
// (the hangar holds it) and nothing to release.
class HangarViewportViewModel final : public MVVM::BaseViewModel, public IHangarViewportViewModel {
public:
    HangarViewportViewModel(std::shared_ptr<IInventoryService> inventoryService,
                            std::shared_ptr<IRenderTexturePreviewService> renderTexturePreviewService,
                            std::shared_ptr<Base::IUpdateSender> updateSender,
                            std::weak_ptr<IHangarScreenViewModel> hangarScreenViewModel);

    // The sender must not be null; the reference is good for as long as something holds a share of
    // it, as this model does.
    Base::IUpdateSender& UpdateSender() const override { return *_updateSender; }
    Engine::Task<std::shared_ptr<IRenderTexturePreview>> GetAirplanePreviewAsync(
        AirplaneConfigId configId) override;
    // Asked again at each call, which is how the refresh after a purchase finds the plane owned
    // and drops the offer.
    bool ContainsAirplaneId(const AirplaneConfigId& airplaneConfigId) const override {
        return _inventoryService->ContainsAirplane(airplaneConfigId);
    }
    void BuySelectedAirplane() override;
    // Callers must test the result, and should not store it, as it is a full share that would keep
    // the hangar's model alive.
    std::shared_ptr<IHangarScreenViewModel> HangarScreenViewModel() const override {
        return _hangarScreenViewModel.lock();
    }

private:
    std::shared_ptr<IInventoryService> _inventoryService;
    std::shared_ptr<IRenderTexturePreviewService> _renderTexturePreviewService;
    std::shared_ptr<Base::IUpdateSender> _updateSender;
    // Weak because the hangar's model owns this one; strong pointers both ways would keep the pair
    // from being freed.
    std::weak_ptr<IHangarScreenViewModel> _hangarScreenViewModel;
};

}  // namespace KalvoraGames::Zelvane
