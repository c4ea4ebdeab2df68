/*
 * Declares the model behind one plane button of the hangar list. The plane id, the services and
 * the list's viewport are fixed at construction and handed out by the getters, while ownership is
 * asked of the inventory at each call. Selecting and loading thumbnails are done in the source
 * file, the first through the hangar's model and the second through the preview service.
 */
#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "game/Scripts/Inventory/IInventoryService.h"
#include "game/Scripts/RenderTexturePreview/IRenderTexturePreviewService.h"
#include "game/Scripts/UI/HangarScreen/IHangarAirplaneSelectButtonViewModel.h"

namespace KalvoraGames::Zelvane {

// One plane of the hangar's list, made by the hangar's model. It holds the hangar's model
// weakly (the hangar holds it) and nothing to release.
class HangarAirplaneSelectButtonViewModel final : public MVVM::BaseViewModel,
                                                  public IHangarAirplaneSelectButtonViewModel {
public:
    HangarAirplaneSelectButtonViewModel(
        Zelvane::AirplaneConfigId airplaneConfigId, std::shared_ptr<IInventoryService> inventoryService,
        std::shared_ptr<IRenderTexturePreviewService> renderTexturePreviewService,
        std::shared_ptr<Base::IUpdateSender> updateSender, Engine::RectTransform* viewport,
        std::weak_ptr<IHangarScreenViewModel> hangarScreenViewModel);

    const Zelvane::AirplaneConfigId& AirplaneConfigId() const override { return _airplaneConfigId; }
    // Dereferenced without a check, so the model must be built with a non-null sender.
    Base::IUpdateSender& UpdateSender() const override { return *_updateSender; }
    Engine::RectTransform* Viewport() const override { return _viewport.Get(); }
    Engine::Task<std::shared_ptr<IRenderTexturePreview>> GetAirplanePreviewAsync(
        Zelvane::AirplaneConfigId configId) override;
    // The answer is not cached, so a plane bought while the hangar is open counts as owned at the
    // next call.
    bool ContainsAirplaneId(const Zelvane::AirplaneConfigId& airplaneConfigId) const override {
        return _inventoryService->ContainsAirplane(airplaneConfigId);
    }
    void SelectAirplane() override;
    // The result is a full share of the hangar's model: a caller that stores it prolongs that
    // model's life, so lock it per use instead.
    std::shared_ptr<IHangarScreenViewModel> HangarScreenViewModel() const override {
        return _hangarScreenViewModel.lock();
    }

private:
    Zelvane::AirplaneConfigId _airplaneConfigId;
    std::shared_ptr<IInventoryService> _inventoryService;
    std::shared_ptr<IRenderTexturePreviewService> _renderTexturePreviewService;
    std::shared_ptr<Base::IUpdateSender> _updateSender;
    Engine::Ref<Engine::RectTransform> _viewport;
    // A strong pointer here would close a cycle with the hangar's list of button models, and
    // neither side would be freed.
    std::weak_ptr<IHangarScreenViewModel> _hangarScreenViewModel;
};

}  // namespace KalvoraGames::Zelvane
